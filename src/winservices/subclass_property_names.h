// Names of the window properties in which message interception keeps its per-window bookkeeping.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Every name is built from the window handle and message number as signed 32-bit decimals, so
// that the bookkeeping of one window never collides with that of another.
namespace worldial::SubclassProperty {

// "{h}": the window's own procedure, put back when the last attachment goes.
std::wstring OldWindowProc(int32_t window);
// "C{h}": the number of attachments on the window, all messages together.
std::wstring AttachmentCount(int32_t window);
// "{h}#{m}C": the number of clients attached to the message.
std::wstring ClientCount(int32_t window, int32_t message);
// "{h}#{m}#{i}": the client at position i (counted from 1) of the message.
std::wstring Client(int32_t window, int32_t message, int32_t position);

// True for any of the names above that belongs to this window.
bool BelongsToWindow(std::wstring_view name, int32_t window);

}  // namespace worldial::SubclassProperty
