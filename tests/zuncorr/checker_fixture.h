// The smallest world of the checker's tests: the scripted test host, every
// late name bound, and a fresh shared state for each test.
#pragma once

#include <gtest/gtest.h>

#include "host/zungl.h"
#include "test_host.h"
#include "zuncorr/bindings.h"
#include "zungen/frame.h"
#include "zunloc/bindings.h"

namespace zuncorr::testing {

class CheckerTest : public ::testing::Test {
 protected:
  CheckerTest() {
    host::zungl = host::Zungl();
    host::zungl.dtractual = host::zungl.dtrcasval;  // checking uses the Spanish-to-Catalan set
    zungen::ini();
    zuncorr::ini();
    zunloc::ini();
  }

  testing_host::TestHost host_;
};

}  // namespace zuncorr::testing
