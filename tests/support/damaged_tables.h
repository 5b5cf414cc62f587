// Damaged copies of table files, for the tests of what a run does with them:
// each changes the file at `path` in place.
#pragma once

#include <string>

namespace testing_host {

// Cuts the file to half its size (whole pages kept).
void CutInHalf(const std::string& path);
// Writes bytes of no sense into the body of every page but the first (the
// file's size, id and count stay as they were).
void ScramblePages(const std::string& path);
// Gives each of the two files the other's content.
void SwapFiles(const std::string& a, const std::string& b);

}  // namespace testing_host
