// What the rules that name a word bare in Spanish share: a first name or a
// month, which Catalan gives the article (el Joan, del gener) and Spanish
// does not (Juan, de enero).
#pragma once

#include <span>
#include <string_view>

namespace zuntrad2i {

// A Spanish word the first pass wrote before such a word, an article or a
// contraction, and what is left of it without the article: nothing, or the
// preposition of a contraction (al: a, del: de).
struct ArticleForm {
  std::string_view form, bare;
};

// The row of `forms`, sorted by form, for the word before the cursor in
// small letters; null where it is none of them.
const ArticleForm* ArticleBefore(std::span<const ArticleForm> forms);

// The article before the cursor goes: the word is removed where `bare` is
// empty, else written as `bare` in its letter case.  The cursor ends on the
// word it stood on.
void DropArticleBefore(std::string_view bare);

}  // namespace zuntrad2i
