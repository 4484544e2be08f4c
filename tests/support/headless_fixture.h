// A test with the headless runtime installed: a fresh page, an empty key queue, the
// generator's start state and a clock at midnight that the test sets and advances.
#pragma once

#include <gtest/gtest.h>

#include "runtime/headless/headless_backend.h"
#include "runtime/runtime.h"

class HeadlessTest : public ::testing::Test {
 protected:
  HeadlessTest() { runtime::Install(backend); }

  runtime::Page& page() { return runtime::TheRuntime().page; }

  runtime::HeadlessBackend backend;
};
