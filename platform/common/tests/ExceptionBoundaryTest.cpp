// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/common/ExceptionBoundary.h"

#include <gtest/gtest.h>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "conversion/NumberText.h"

namespace zelvano {

namespace {
// What the side's error box would have shown, in order.
std::vector<std::string> shown;
} // namespace

void ShowException(const std::string& message) noexcept
{
    shown.push_back(message);
}

namespace {

TEST(WithFullStopTest, AppendsAStopAfterACharacterAboveTheStop)
{
    struct Case {
        std::string message;
        std::string shown;
    };
    const Case cases[] = {
        {"'abc' ist kein gültiger Integerwert", "'abc' ist kein gültiger Integerwert."},
        {"", ""},
        {"Fertig.", "Fertig."},
        // "/" is 47, one past the stop; "-" is 45, one below it.
        {"a/", "a/."},
        {"a-", "a-"},
        {"Ende:\n", "Ende:\n"},
        {"a ", "a "},
        {"Maß", "Maß."},
        {std::string("x\0y", 3), std::string("x\0y.", 4)},
        {std::string("x\0", 2), std::string("x\0", 2)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithFullStop(c.message), c.shown) << "message: \"" << c.message << '"';
    }
}

TEST(RunGuardedTest, SaysNothingWhenTheHandlerReturns)
{
    bool ran = false;
    EXPECT_EQ(RunGuarded([&ran] { ran = true; }), std::nullopt);
    EXPECT_TRUE(ran);
}

TEST(RunGuardedTest, GivesTheMessageOfWhatTheHandlerThrew)
{
    EXPECT_EQ(RunGuarded([] { static_cast<void>(ParseIntegerText("255 ")); }),
              "'255 ' ist kein gültiger Integerwert.");
    // An embedded NUL would end what(); the message goes on past it.
    EXPECT_EQ(RunGuarded([] { static_cast<void>(ParseIntegerText(std::string("1\0002", 3))); }),
              std::string("'1\0002' ist kein gültiger Integerwert.", 37));
    EXPECT_EQ(RunGuarded([] { throw std::runtime_error("kaputt"); }), "kaputt.");
    EXPECT_EQ(RunGuarded([] { throw 42; }), "Unbekannter Fehler.");
}

class Sender : public TObject {};

TEST(CallHandlerTest, RunsTheHandlerWithItsSenderAndShowsWhatItThrew)
{
    shown.clear();
    Sender sender;
    TObject* seen = nullptr;
    CallHandler([&seen](TObject* s) { seen = s; }, sender);
    EXPECT_EQ(seen, &sender);
    EXPECT_TRUE(shown.empty());

    CallHandler([](TObject*) { static_cast<void>(ParseIntegerText("abc")); }, sender);
    CallHandler([](TObject*) { throw std::bad_alloc(); }, sender);
    EXPECT_EQ(shown, (std::vector<std::string>{"'abc' ist kein gültiger Integerwert.", "std::bad_alloc."}));
}

TEST(CallHandlerTest, AnEmptyHandlerIsNothing)
{
    shown.clear();
    Sender sender;
    CallHandler(TNotifyEvent(), sender);
    EXPECT_TRUE(shown.empty());
}

} // namespace
} // namespace zelvano
