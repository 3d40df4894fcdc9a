#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

namespace zelvano {

// An executable's file name and the application title it gives (UTF-8), for each side's lowering.
struct TitleCase {
    const char* fileName;
    const char* title;
};

// The cases both sides' title tests run, with each side's own lowering.
inline constexpr TitleCase kTitleCases[] = {
    {"zelvano.exe", "zelvano"},
    {"ZAHLEN.EXE", "Zahlen"},
    {"my.tool.exe", "my"},
    {"zelvano", "zelvano"},
    {"Zelvano", "Zelvano"},
    {".hidden.exe", ""},
    {"", ""},
    {"A", "A"},
    {"A1-B_C.exe", "A1-b_c"},
    // The first character stays as it is, whatever its case and length in UTF-8.
    {"\xC3\x84RGER.EXE", "\xC3\x84rger"},             // ÄRGER
    {"\xC3\xA4RGER.exe", "\xC3\xA4rger"},             // äRGER
    {"\xF0\x9F\x98\x80OK.exe", "\xF0\x9F\x98\x80ok"}, // a character outside the BMP first
    {"Z\xC3\x84HLER.EXE", "Z\xC3\xA4hler"},           // ZÄHLER: a later letter beyond ASCII is lowered too
};

} // namespace zelvano
