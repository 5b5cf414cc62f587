// The smallest world of the multi-word expressions' tests: the scripted test
// host with every late name of zungen, zuncorr and zunloc bound, and a
// document loaded with the window read at the cursor.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "host/zungl.h"
#include "test_host.h"
#include "zuncorr/bindings.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zunloc/bindings.h"

namespace zunloc::testing {

class LocTest : public ::testing::Test {
 protected:
  LocTest() {
    zungen::ini();
    zuncorr::ini();
    zunloc::ini();
    host::Zungl& z = host::zungl;
    z.sustfrfin = 0;
    z.sustfrnumpals = 0;
    z.sustfrcorr.clear();
    z.EmptyLocutions();
    z.locantpalcast.clear();
  }

  // Loads `text` ("[word]" marks the cursor) and reads the window there.
  void Load(std::string_view text) {
    host_.Load(text);
    zungen::DamePalabra(0);
    zuncorr::CoInfCompl();
  }

  testing_host::TestHost host_;
};

}  // namespace zunloc::testing
