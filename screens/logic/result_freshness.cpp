/*
 * Turns a window's inputs into a list of texts that ResultFreshness compares with the list kept at
 * the last Go. Each list holds the typed boxes, then each option, list and unit setting as plain
 * decimal text. Both lists of a window must come from the same function, because the comparison
 * goes element by element and a change of order would count as a change of input.
 */
#include "screens/logic/result_freshness.h"

#include "screens/logic/landing_logic.h"
#include "base/numtext.h"
#include "screens/logic/takeoff_logic.h"

namespace cv612 {

namespace {
template <std::size_t N>
void AddBoxes(std::vector<std::string>& v, const std::array<std::string, N>& text1) {
    // Element 0 is skipped: only elements 1 to N-1 enter the list.
    for (std::size_t i = 1; i < N; ++i) v.push_back(text1[i]);
}
void Add(std::vector<std::string>& v, double x) { v.push_back(PlainNumber(x)); }
}  // namespace

std::vector<std::string> TakeoffResultInputs(const TakeoffEntry& e) {
    std::vector<std::string> v;
    AddBoxes(v, e.Text1);
    for (double x : {double(e.OptionFlaps), double(e.OptionEAI), double(e.OptionBLD), double(e.OptionTR),
                     double(e.OptionAPR), e.CheckWeight ? 1.0 : 0.0, double(e.TORwyCond), e.ObsSIDMode,
                     double(e.SIDUnit), double(e.ObsDistUnit)})
        Add(v, x);
    return v;
}

std::vector<std::string> LandingResultInputs(const LandingEntry& e, int vrefListPosition) {
    std::vector<std::string> v;
    AddBoxes(v, e.Text1);
    for (double x : {double(e.OptionEAI), double(e.OptionBLD), double(e.OptionTR), double(e.LDRwyCond),
                     double(vrefListPosition)})
        Add(v, x);
    return v;
}

}  // namespace cv612
