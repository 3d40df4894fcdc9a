// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads what a user sees of another program's windows, through the window messages and the accessibility
// interface any program may use, and starts programs with a show request. One command a run:
//   WindowProbe window CLASS [DPI]     the top-level window of that class: its state and each child's, a
//                                      label with its caption's size in the design font at DPI (96)
//   WindowProbe frame CLASS DPI        the frame's thickness (left top right bottom) that window's style has
//   at
//                                      DPI, as Windows computes it
//   WindowProbe dpichanged CLASS DPI LEFT TOP [WIDTH HEIGHT]
//                                      tells that window its resolution is now DPI, with a rectangle at LEFT
//                                      TOP of the size it asks for there (or of that size); prints it
//   WindowProbe unpainted CLASS        how many pixels of that window's client area the screen shows
//   otherwise
//                                      than once the window is painted again whole, frames included, and
//                                      where
//   WindowProbe box CAPTION            the message box of that caption: its text as UTF-16 units, its owner,
//                                      place, its monitor's work area, the text's place, client area, scroll
//                                      bar and focus, buttons with their places and icon (the system's error
//                                      or warning icon, by its pixels)
//   WindowProbe shown CAPTION          a hash of what that box's text shows on the screen, once settled
//   WindowProbe accessible CLASS [CAPTION]
//                                      each child's accessible role, name and value
//   WindowProbe menu                   whether a popup menu is shown
//   WindowProbe resources PROGRAM      the icon's sizes, the version's texts and the manifest, as Explorer
//                                      reads them from the file
//   WindowProbe copy UNIT...           puts UTF-16 units (hexadecimal) on the clipboard as text
//   WindowProbe fill COUNT UNIT...     puts them there COUNT times over
//   WindowProbe start SHOW PROGRAM     starts PROGRAM with that show command; ends with its exit code
// Texts print as UTF-8 between quotes; the exit code is 1 where the window is not there.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <oleacc.h>
#include <string>
#include <utility>
#include <vector>
#include <windows.h>

#include "platform/win32/text/Utf16.h"
#include "tests/windows/WindowText.h"

namespace {

using zelvano::ClassName;
using zelvano::WindowText;

std::string Quoted(const std::wstring& text)
{
    return '"' + zelvano::ToUtf8(text) + '"';
}

std::string Units(const std::wstring& text)
{
    std::string out;
    for (const wchar_t unit : text) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, out.empty() ? "%04X" : " %04X", static_cast<unsigned>(unit));
        out += buffer;
    }
    return out;
}

// Returns the size of text in the window's design font at dpi, or the face the system puts in its place.
SIZE DesignExtent(const std::wstring& text, int dpi)
{
    HFONT font = CreateFontW(-MulDiv(11, dpi, 96), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    return extent;
}

int Window(const wchar_t* windowClass, int dpi)
{
    HWND window = FindWindowW(windowClass, nullptr);
    if (window == nullptr) {
        return 1;
    }
    RECT outer{};
    GetWindowRect(window, &outer);
    RECT client{};
    GetClientRect(window, &client);
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    const char* state = IsIconic(window) ? "minimized" : IsZoomed(window) ? "maximized" : "normal";
    std::printf("caption %s\n", Quoted(WindowText(window)).c_str());
    std::printf("outer %ld %ld %ld %ld\n", outer.left, outer.top, outer.right - outer.left,
                outer.bottom - outer.top);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    std::printf("client %ld %ld at %ld %ld\n", client.right, client.bottom, origin.x - outer.left,
                origin.y - outer.top);
    std::printf("state %s%s%s\n", state, IsWindowVisible(window) ? " visible" : "",
                IsWindowEnabled(window) ? " enabled" : "");
    std::printf("scrollbars%s%s\n", (style & WS_HSCROLL) != 0 ? " horizontal" : "",
                (style & WS_VSCROLL) != 0 ? " vertical" : "");
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
    std::printf("active %s\n", thread.hwndActive == window ? "main"
                               : thread.hwndActive == nullptr
                                   ? "none"
                                   : Quoted(WindowText(thread.hwndActive)).c_str());
    std::printf("colours %06lX %06lX\n", GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_WINDOWTEXT));
    // Children in the order the focus moves through them, then those that take none.
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT bounds{};
        GetWindowRect(child, &bounds);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&bounds), 2);
        const LONG childStyle = GetWindowLongW(child, GWL_STYLE);
        std::printf("control %s %s %ld %ld %ld %ld%s%s", zelvano::ToUtf8(ClassName(child)).c_str(),
                    Quoted(WindowText(child)).c_str(), bounds.left, bounds.top, bounds.right - bounds.left,
                    bounds.bottom - bounds.top, (childStyle & WS_TABSTOP) != 0 ? " tabstop" : "",
                    (GetWindowLongW(child, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0 ? " clientedge" : "");
        if (child == thread.hwndFocus) {
            std::printf(" focus");
        }
        if (ClassName(child) == L"Edit") {
            DWORD start = 0;
            DWORD end = 0;
            SendMessageW(child, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
            std::printf(" selection %lu %lu", start, end);
        }
        if (ClassName(child) == L"Static") {
            const SIZE extent = DesignExtent(WindowText(child), dpi);
            std::printf(" extent %ld %ld", extent.cx, extent.cy);
        }
        if (ClassName(child) == L"Edit") {
            std::printf(" limit %ld", static_cast<long>(SendMessageW(child, EM_GETLIMITTEXT, 0, 0)));
        }
        std::printf("\n");
    }
    return 0;
}

int Frame(const wchar_t* windowClass, UINT dpi)
{
    HWND window = FindWindowW(windowClass, nullptr);
    if (window == nullptr) {
        return 1;
    }
    const auto style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)) & ~(WS_HSCROLL | WS_VSCROLL);
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectExForDpi(&frame, style, FALSE, static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)),
                             dpi);
    std::printf("frame %ld %ld %ld %ld\n", -frame.left, -frame.top, frame.right, frame.bottom);
    return 0;
}

BOOL CALLBACK FindBoxText(HWND child, LPARAM result)
{
    if (GetDlgCtrlID(child) == 0xFFFF) {
        *reinterpret_cast<std::wstring*>(result) = WindowText(child);
        return FALSE;
    }
    return TRUE;
}

// Returns the pixels (0x00RRGGBB, rows from the top) of a bitmap of size.
std::vector<DWORD> Pixels(HDC dc, HBITMAP bitmap, SIZE size)
{
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = size.cx;
    format.bmiHeader.biHeight = -size.cy;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> pixels(static_cast<std::size_t>(size.cx) * static_cast<std::size_t>(size.cy));
    GetDIBits(dc, bitmap, 0, static_cast<UINT>(size.cy), pixels.data(), &format, DIB_RGB_COLORS);
    for (DWORD& pixel : pixels) {
        pixel &= 0xFFFFFF;
    }
    return pixels;
}

// Returns what the screen shows of window's client area.
std::vector<DWORD> ShownPixels(HWND window, SIZE size)
{
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, size.cx, size.cy);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, size.cx, size.cy, screen, origin.x, origin.y, SRCCOPY);
    SelectObject(memory, old);
    std::vector<DWORD> pixels = Pixels(memory, bitmap, size);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// Returns whether nothing of window and its children is left to paint.
bool NothingToPaint(HWND window)
{
    if (GetUpdateRect(window, nullptr, FALSE)) {
        return false;
    }
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetUpdateRect(child, nullptr, FALSE)) {
            return false;
        }
    }
    return true;
}

// Returns what the screen shows of window's client area once its thread has handled what came before, nothing
// is left to paint and the screen shows the same twice in a row (Wine puts a window's pixels on the screen
// when its thread next waits), the caret's blinking left out; empty where that does not come within 10 s.
std::vector<DWORD> SettledPixels(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    const SIZE size{client.right, client.bottom};
    std::vector<DWORD> last;
    for (const DWORD deadline = GetTickCount() + 10000; GetTickCount() < deadline; Sleep(20)) {
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_BLOCK, 5000, &ignored);
        if (!NothingToPaint(window)) {
            continue;
        }
        std::vector<DWORD> pixels = ShownPixels(window, size);
        GUITHREADINFO thread{};
        thread.cbSize = sizeof thread;
        GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
        if (thread.hwndCaret != nullptr) {
            RECT caret = thread.rcCaret;
            MapWindowPoints(thread.hwndCaret, window, reinterpret_cast<POINT*>(&caret), 2);
            for (LONG y = std::max(caret.top - 1, 0L); y < std::min(caret.bottom + 1, size.cy); ++y) {
                for (LONG x = std::max(caret.left - 1, 0L); x < std::min(caret.right + 1, size.cx); ++x) {
                    pixels[static_cast<std::size_t>(y * size.cx + x)] = 0;
                }
            }
        }
        if (pixels == last) {
            return pixels;
        }
        last = std::move(pixels);
    }
    return {};
}

// Compares what the screen shows of the window's client area with what it shows once the window and its
// children are painted again whole, their frames included.
int Unpainted(const wchar_t* windowClass)
{
    HWND window = FindWindowW(windowClass, nullptr);
    if (window == nullptr) {
        return 1;
    }
    RECT client{};
    GetClientRect(window, &client);
    const std::vector<DWORD> shown = SettledPixels(window);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    const std::vector<DWORD> painted = SettledPixels(window);
    if (shown.empty() || painted.empty() || shown.size() != painted.size()) {
        std::fprintf(stderr, "the window never settled\n");
        return 1;
    }
    long count = 0;
    RECT where{client.right, client.bottom, 0, 0};
    for (LONG y = 0; y < client.bottom; ++y) {
        for (LONG x = 0; x < client.right; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * client.right + x);
            if (shown[i] != painted[i]) {
                ++count;
                where = RECT{std::min(where.left, x), std::min(where.top, y), std::max(where.right, x + 1),
                             std::max(where.bottom, y + 1)};
            }
        }
    }
    std::printf("unpainted %ld", count);
    if (count > 0) {
        std::printf(" within %ld %ld %ld %ld", where.left, where.top, where.right - where.left,
                    where.bottom - where.top);
    }
    std::printf("\n");
    return 0;
}

// Returns icon as an icon control of size draws it over background.
std::vector<DWORD> DrawnPixels(HICON icon, SIZE size, DWORD background)
{
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, size.cx, size.cy);
    HGDIOBJ old = SelectObject(memory, bitmap);
    HBRUSH brush = CreateSolidBrush(RGB(GetBValue(background), GetGValue(background), GetRValue(background)));
    const RECT all{0, 0, size.cx, size.cy};
    FillRect(memory, &all, brush);
    DeleteObject(brush);
    DrawIconEx(memory, 0, 0, icon, size.cx, size.cy, 0, nullptr, DI_NORMAL);
    SelectObject(memory, old);
    std::vector<DWORD> pixels = Pixels(memory, bitmap, size);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// Names the system icon an icon control shows, by its pixels on the screen against the system's own error
// and warning icons drawn the same way over the control's background (its top left pixel, which neither
// covers): "error", "warning", or "other" (another picture, or one not yet drawn). An icon's handle or bits
// cannot be read from another process under Wine.
const char* IconName(HWND control)
{
    RECT client{};
    GetClientRect(control, &client);
    const SIZE size{client.right, client.bottom};
    if (size.cx <= 0 || size.cy <= 0) {
        return "other";
    }
    const std::vector<DWORD> shown = ShownPixels(control, size);
    const std::pair<const char*, const wchar_t*> icons[] = {{"error", IDI_ERROR}, {"warning", IDI_WARNING}};
    for (const auto& [name, id] : icons) {
        // The system's icon in the control's size, as a box at any resolution takes it.
        auto* system =
            static_cast<HICON>(LoadImageW(nullptr, id, IMAGE_ICON, size.cx, size.cy, LR_DEFAULTCOLOR));
        const std::vector<DWORD> drawn = DrawnPixels(system, size, shown.front());
        DestroyIcon(system);
        if (drawn == shown) {
            return name;
        }
    }
    return "other";
}

void PrintRect(const char* what, const RECT& rect)
{
    std::printf("%s %ld %ld %ld %ld\n", what, rect.left, rect.top, rect.right - rect.left,
                rect.bottom - rect.top);
}

// Prints a hash of what the screen shows of the text of the box of that caption, once it has settled.
int Shown(const wchar_t* caption)
{
    HWND box = FindWindowW(L"#32770", caption);
    HWND text = box != nullptr ? GetDlgItem(box, 0xFFFF) : nullptr;
    if (text == nullptr) {
        return 1;
    }
    const std::vector<DWORD> pixels = SettledPixels(text);
    if (pixels.empty()) {
        return 1;
    }
    unsigned long long hash = 14695981039346656037ULL;
    for (const DWORD pixel : pixels) {
        hash = (hash ^ pixel) * 1099511628211ULL;
    }
    std::printf("shown %016llX\n", hash);
    return 0;
}

int Box(const wchar_t* caption)
{
    HWND box = FindWindowW(L"#32770", caption);
    if (box == nullptr) {
        return 1;
    }
    std::wstring text;
    EnumChildWindows(box, &FindBoxText, reinterpret_cast<LPARAM>(&text));
    HWND owner = GetWindow(box, GW_OWNER);
    std::printf("text %s\n", Units(text).c_str());
    std::printf("owner %s\n", owner == nullptr ? "none" : IsWindowEnabled(owner) ? "enabled" : "disabled");
    RECT rect{};
    GetWindowRect(box, &rect);
    PrintRect("outer", rect);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTONEAREST), &monitor);
    PrintRect("work", monitor.rcWork);
    if (HWND shown = GetDlgItem(box, 0xFFFF)) {
        GetWindowRect(shown, &rect);
        PrintRect("textplace", rect);
        // Its scroll position cannot be read from another process under Wine: "shown" tells what it shows.
        RECT client{};
        GetClientRect(shown, &client);
        std::printf("textclient %ld %ld\n", client.right, client.bottom);
        std::printf("textscrolls %s\n", (GetWindowLongW(shown, GWL_STYLE) & WS_VSCROLL) != 0 ? "yes" : "no");
        GUITHREADINFO thread{};
        thread.cbSize = sizeof thread;
        GetGUIThreadInfo(GetWindowThreadProcessId(box, nullptr), &thread);
        std::printf("textfocus %s\n", thread.hwndFocus == shown ? "yes" : "no");
    }
    const char* icon = "none";
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (ClassName(child) == L"Button" && IsWindowVisible(child)) {
            std::printf("button %s\n", Quoted(WindowText(child)).c_str());
            GetWindowRect(child, &rect);
            PrintRect("buttonplace", rect);
        }
        if (ClassName(child) == L"Static" && (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
            IsWindowVisible(child)) {
            icon = SendMessageW(child, STM_GETICON, 0, 0) != 0 ? IconName(child) : "none";
        }
    }
    std::printf("icon %s\n", icon);
    return 0;
}

int Accessible(const wchar_t* windowClass, const wchar_t* caption)
{
    HWND window = FindWindowW(windowClass, caption);
    if (window == nullptr) {
        return 1;
    }
    CoInitialize(nullptr);
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        IAccessible* accessible = nullptr;
        const HRESULT found =
            AccessibleObjectFromWindow(child, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                       reinterpret_cast<void**>(&accessible));
        if (FAILED(found)) {
            std::printf("accessible %s none %08lX\n", zelvano::ToUtf8(ClassName(child)).c_str(),
                        static_cast<unsigned long>(found));
            continue;
        }
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR name = nullptr;
        BSTR value = nullptr;
        VARIANT role{};
        const HRESULT named = accessible->get_accName(self, &name);
        const HRESULT valued = accessible->get_accValue(self, &value);
        accessible->get_accRole(self, &role);
        wchar_t roleText[128] = {};
        if (role.vt == VT_I4) {
            GetRoleTextW(static_cast<DWORD>(role.lVal), roleText, 128);
        }
        std::printf("accessible %s role %s name %s value %s\n", zelvano::ToUtf8(ClassName(child)).c_str(),
                    Quoted(roleText).c_str(),
                    named == S_OK && name != nullptr ? Quoted(name).c_str() : "none",
                    valued == S_OK && value != nullptr ? Quoted(value).c_str() : "none");
        SysFreeString(name);
        SysFreeString(value);
        VariantClear(&role);
        accessible->Release();
    }
    CoUninitialize();
    return 0;
}

#pragma pack(push, 2)
struct IconDirectoryEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
struct IconDirectory {
    WORD reserved, type, count;
    IconDirectoryEntry entries[1];
};
#pragma pack(pop)

int Resources(const wchar_t* program)
{
    HMODULE module =
        LoadLibraryExW(program, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr) {
        return 1;
    }
    if (HRSRC group = FindResourceW(module, L"MAINICON", RT_GROUP_ICON)) {
        const auto* directory = static_cast<const IconDirectory*>(LockResource(LoadResource(module, group)));
        std::printf("icon");
        for (WORD i = 0; i < directory->count; ++i) {
            const IconDirectoryEntry& entry = directory->entries[i];
            std::printf(" %d", entry.width == 0 ? 256 : entry.width);
        }
        std::printf("\n");
    }
    if (HRSRC manifest = FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST)) {
        const auto* text = static_cast<const char*>(LockResource(LoadResource(module, manifest)));
        const std::string xml(text, SizeofResource(module, manifest));
        for (const char* wanted : {"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0", "PerMonitorV2"}) {
            std::printf("manifest %s %s\n", wanted, xml.find(wanted) != std::string::npos ? "yes" : "no");
        }
    }
    FreeLibrary(module);
    DWORD ignored = 0;
    std::string version(GetFileVersionInfoSizeW(program, &ignored), '\0');
    if (!version.empty() &&
        GetFileVersionInfoW(program, 0, static_cast<DWORD>(version.size()), version.data())) {
        for (const wchar_t* key : {L"FileVersion", L"ProductVersion", L"ProductName", L"FileDescription",
                                   L"LegalCopyright", L"Comments"}) {
            wchar_t* value = nullptr;
            UINT length = 0;
            const std::wstring path = std::wstring(L"\\StringFileInfo\\040704B0\\") + key;
            if (VerQueryValueW(version.data(), path.c_str(), reinterpret_cast<void**>(&value), &length)) {
                std::printf("version %s %s\n", zelvano::ToUtf8(key).c_str(), Quoted(value).c_str());
            }
        }
    }
    return 0;
}

// Tells the window of that class that its screen's resolution is now dpi, as Windows does when the resolution
// changes or the window moves to a screen of another: first asks the window for its size at dpi
// (WM_GETDPISCALEDSIZE), taking its size scaled by the change of resolution where it gives none, unless a
// size is given; then suggests the rectangle of that size at place (WM_DPICHANGED), and prints it. What the
// messages point to is written into the window's process, where their pointers must point.
int DpiChanged(const wchar_t* windowClass, WORD dpi, POINT place, const SIZE* given)
{
    HWND window = FindWindowW(windowClass, nullptr);
    if (window == nullptr) {
        return 1;
    }
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    void* remote = process != nullptr ? VirtualAllocEx(process, nullptr, sizeof(RECT),
                                                       MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)
                                      : nullptr;
    if (remote == nullptr) {
        return 1;
    }
    SIZE size{};
    if (given != nullptr) {
        size = *given;
    } else {
        RECT outer{};
        GetWindowRect(window, &outer);
        const auto now = static_cast<int>(GetDpiForWindow(window));
        size = SIZE{MulDiv(outer.right - outer.left, dpi, now), MulDiv(outer.bottom - outer.top, dpi, now)};
        SIZE asked = size;
        if (WriteProcessMemory(process, remote, &asked, sizeof asked, nullptr) &&
            SendMessageW(window, WM_GETDPISCALEDSIZE, dpi, reinterpret_cast<LPARAM>(remote)) != 0 &&
            ReadProcessMemory(process, remote, &asked, sizeof asked, nullptr)) {
            size = asked;
        }
    }
    const RECT suggested{place.x, place.y, place.x + size.cx, place.y + size.cy};
    if (!WriteProcessMemory(process, remote, &suggested, sizeof suggested, nullptr)) {
        return 1;
    }
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(remote));
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    std::printf("suggested %ld %ld %ld %ld\n", suggested.left, suggested.top, size.cx, size.cy);
    return 0;
}

int Copy(int count, wchar_t** units, long times = 1)
{
    std::wstring unit;
    for (int i = 0; i < count; ++i) {
        unit += static_cast<wchar_t>(std::wcstoul(units[i], nullptr, 16));
    }
    std::wstring text;
    for (long i = 0; i < times; ++i) {
        text += unit;
    }
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto* data = static_cast<wchar_t*>(GlobalLock(memory));
    text.copy(data, text.size());
    data[text.size()] = L'\0';
    GlobalUnlock(memory);
    if (!OpenClipboard(nullptr)) {
        return 1;
    }
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    return 0;
}

int Start(int show, wchar_t* program)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(show);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program, nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::fprintf(stderr, "CreateProcessW failed: %lu\n", GetLastError());
        return 127;
    }
    std::printf("started\n");
    std::fflush(stdout);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    return static_cast<int>(code);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"window" && (argc == 3 || argc == 4)) {
        return Window(argv[2], argc == 4 ? static_cast<int>(std::wcstol(argv[3], nullptr, 10)) : 96);
    }
    if (command == L"frame" && argc == 4) {
        return Frame(argv[2], static_cast<UINT>(std::wcstoul(argv[3], nullptr, 10)));
    }
    if (command == L"dpichanged" && (argc == 6 || argc == 8)) {
        long numbers[5] = {};
        for (int i = 0; i < argc - 3; ++i) {
            numbers[i] = std::wcstol(argv[3 + i], nullptr, 10);
        }
        const SIZE given{numbers[3], numbers[4]};
        return DpiChanged(argv[2], static_cast<WORD>(numbers[0]), POINT{numbers[1], numbers[2]},
                          argc == 8 ? &given : nullptr);
    }
    if (command == L"unpainted" && argc == 3) {
        return Unpainted(argv[2]);
    }
    if (command == L"shown" && argc == 3) {
        return Shown(argv[2]);
    }
    if (command == L"box" && argc == 3) {
        return Box(argv[2]);
    }
    if (command == L"accessible" && (argc == 3 || argc == 4)) {
        return Accessible(argv[2], argc == 4 ? argv[3] : nullptr);
    }
    if (command == L"menu") {
        HWND menu = FindWindowW(L"#32768", nullptr);
        return menu != nullptr && IsWindowVisible(menu) ? 0 : 1;
    }
    if (command == L"resources" && argc == 3) {
        return Resources(argv[2]);
    }
    if (command == L"copy") {
        return Copy(argc - 2, argv + 2);
    }
    if (command == L"fill" && argc > 3) {
        return Copy(argc - 3, argv + 3, std::wcstol(argv[2], nullptr, 10));
    }
    if (command == L"start" && argc == 4) {
        return Start(std::wcstol(argv[2], nullptr, 10), argv[3]);
    }
    std::fprintf(
        stderr,
        "usage: WindowProbe "
        "window|frame|dpichanged|unpainted|shown|box|accessible|menu|resources|copy|fill|start ...\n");
    return 2;
}
