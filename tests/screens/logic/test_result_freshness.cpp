/*
 * Tests ResultFreshness, which records the inputs of a Go press and later says whether new inputs
 * differ from them. TakeoffResultInputs and LandingResultInputs turn a window's entry into those
 * inputs. Each test records one baseline, then changes a single input on a copy and expects it to
 * be out of date.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "screens/logic/landing_logic.h"
#include "screens/logic/result_freshness.h"
#include "screens/logic/takeoff_logic.h"

namespace cv612 {
namespace {

// Before the first Go, and again after Forget, no record exists, so any inputs read as current;
// only after a Go do different inputs count as out of date.
TEST(ResultFreshness, NothingIsOutOfDateBeforeTheFirstGoOrWhileAGoRuns) {
    ResultFreshness f;
    EXPECT_FALSE(f.OutOfDate({"1"}));
    f.Go({"1"});
    EXPECT_FALSE(f.OutOfDate({"1"}));
    EXPECT_TRUE(f.OutOfDate({"2"}));
    f.Forget();
    EXPECT_FALSE(f.OutOfDate({"2"}));
    EXPECT_STREQ(kInputsChangedNotice, "Inputs changed: press Go");
}

// Every input a takeoff result depends on makes it out of date when it
// changes; the same entries again do not.
TEST(ResultFreshness, EveryTakeoffInputCounts) {
    // Every box "0" and the first button of each option group form the baseline; each change below
    // moves exactly one of them.
    TakeoffEntry go;
    for (int k = 1; k <= kTakeoffBoxCount; ++k) go.Text1[k] = "0";
    go.OptionFlaps = go.OptionEAI = go.OptionBLD = go.OptionTR = go.OptionAPR = 1;
    ResultFreshness f;
    f.Go(TakeoffResultInputs(go));
    EXPECT_FALSE(f.OutOfDate(TakeoffResultInputs(go)));
    std::vector<std::pair<const char*, std::function<void(TakeoffEntry&)>>> changes = {
        {"flaps", [](TakeoffEntry& e) { e.OptionFlaps = 2; }},
        {"anti-ice", [](TakeoffEntry& e) { e.OptionEAI = 3; }},
        {"bleeds", [](TakeoffEntry& e) { e.OptionBLD = 2; }},
        {"reversers", [](TakeoffEntry& e) { e.OptionTR = 2; }},
        {"APR", [](TakeoffEntry& e) { e.OptionAPR = 2; }},
        {"use proposed weight", [](TakeoffEntry& e) { e.CheckWeight = !e.CheckWeight; }},
        {"runway condition", [](TakeoffEntry& e) { e.TORwyCond = 1; }},
        {"obstacle/SID mode", [](TakeoffEntry& e) { e.ObsSIDMode = 2; }},
        {"SID unit", [](TakeoffEntry& e) { e.SIDUnit = 0; }},
        {"obstacle distance unit", [](TakeoffEntry& e) { e.ObsDistUnit = 1; }},
    };
    // Each box from 1 to kTakeoffBoxCount gets its own change to "1", so no box is left out of the
    // comparison.
    for (int k = 1; k <= kTakeoffBoxCount; ++k)
        changes.push_back({"box", [k](TakeoffEntry& e) { e.Text1[k] = "1"; }});
    // SCOPED_TRACE names the change in any failure. Each change acts on a fresh copy of the
    // baseline, so only one input differs per check.
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        TakeoffEntry now = go;
        change(now);
        EXPECT_TRUE(f.OutOfDate(TakeoffResultInputs(now)));
    }
}

TEST(ResultFreshness, EveryLandingInputCounts) {
    LandingEntry go;
    for (int k = 1; k <= kLandingBoxCount; ++k) go.Text1[k] = "0";
    go.OptionEAI = go.OptionBLD = go.OptionTR = 1;
    ResultFreshness f;
    // The second argument is the Vref increment, which counts as an input alongside the entry.
    f.Go(LandingResultInputs(go, 0));
    EXPECT_FALSE(f.OutOfDate(LandingResultInputs(go, 0)));
    EXPECT_TRUE(f.OutOfDate(LandingResultInputs(go, 1)));  // Vref increment
    std::vector<std::pair<const char*, std::function<void(LandingEntry&)>>> changes = {
        {"anti-ice", [](LandingEntry& e) { e.OptionEAI = 2; }},
        {"bleeds", [](LandingEntry& e) { e.OptionBLD = 2; }},
        {"reversers", [](LandingEntry& e) { e.OptionTR = 3; }},
        {"runway condition", [](LandingEntry& e) { e.LDRwyCond = 5; }},
    };
    for (int k = 1; k <= kLandingBoxCount; ++k)
        changes.push_back({"box", [k](LandingEntry& e) { e.Text1[k] = "1"; }});
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        LandingEntry now = go;
        change(now);
        EXPECT_TRUE(f.OutOfDate(LandingResultInputs(now, 0)));
    }
}

}  // namespace
}  // namespace cv612
