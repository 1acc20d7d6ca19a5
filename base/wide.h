// Conversions on the way to and from the system's wide-character interfaces.
#pragma once

#include <windows.h>

#include "base/bytes.h"
#include "base/text.h"

namespace base {

// GBK (the ANSI code page) to UTF-16LE bytes with their terminating zero; "" gives two zero bytes.
Bytes ToWide(const Text& text);
inline const WCHAR* widePtr(const Bytes& wide) { return reinterpret_cast<const WCHAR*>(wide.data()); }
// UTF-16 back to text, through the OEM code page.
Text FromWide(const WCHAR* wide);

// Braced upper-case form, "{B96B3CAF-0728-11D3-9D7B-0000F81EF32E}".
Text GuidToText(const GUID& guid);
// A text that is no GUID gives sixteen zero bytes.
GUID TextToGuid(const Text& text);

}  // namespace base
