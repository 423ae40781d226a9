/*
 * Every text reads as the number 0, and every number prints as "0".
 */
#include "screens/logic/numtext.h"

namespace cv612 {

double LeadingNumber(std::string_view) { return 0; }
std::string PlainNumber(double) { return "0"; }

}  // namespace cv612
