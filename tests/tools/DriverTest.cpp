/*
 * Checks that a lookup or a text read that fails throws a runtime error carrying the path asked
 * for.
 */
#include "driver/Driver.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Driver, WhatCannotBeFoundOrReadThrowsARuntimeErrorThatNamesIt)
{
    Driver driver;
    // Blank exists but has no text, so TextOf fails on reading and not on finding.
    SceneObject::Create("Blank", &SceneObject::Create("Stage"));
    driver.Step();
    EXPECT_THAT([&] { driver.Find("Stage/Missing"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Stage/Missing")));
    EXPECT_THAT([&] { driver.TextOf("Stage/Blank"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Stage/Blank")));
}

} // namespace
