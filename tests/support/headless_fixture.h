// A test with the headless runtime installed: a fresh page, an empty key queue, the
// generator's start state and a clock at midnight that the test sets and advances.
#pragma once

#include <gtest/gtest.h>

#include "runtime/headless/headless_backend.h"
#include "runtime/runtime.h"

class HeadlessTest : public ::testing::Test {
 protected:
  HeadlessTest() { runtime::Install(backend); }

  // The page, locked until the end of the statement: once per statement, and never in one
  // that also calls an operation, which takes the lock itself.
  runtime::LockedPage page() const { return runtime::TheRuntime().LockPage(); }

  runtime::HeadlessBackend backend;
};
