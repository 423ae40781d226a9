// Code page 1252 (Windows Western), the single-byte text of the airport
// database and of rich text documents.
#pragma once

#include <string>
#include <string_view>

namespace cv612 {

// The character of byte `b`: 0x80 to 0x9F as the code page has them (U+FFFD
// for the five it leaves unused), every other byte as Latin-1.
char16_t Cp1252ToUnicode(unsigned char b);

// A single-byte text as UTF-8.
std::string Cp1252ToUtf8(std::string_view text);

// Appends the character `cp` (a Unicode scalar value) to `out` as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace cv612
