// The maker's name and addresses, kept together so that a packager changes them in one edit.
#pragma once

namespace worldial {

// The maker as named in the About box's links and copyright notice.
inline constexpr wchar_t kMakerName[] = L"Norvane Software";

// Support address shown in the error dialog, where users send saved error logs.
inline constexpr wchar_t kErrorReportEmail[] = L"support@example.com";
// Address behind the About box's e-mail link; a separate setting from the error dialog's.
inline constexpr wchar_t kAboutEmail[] = L"contact@example.com";

inline constexpr wchar_t kMakerWebSite[] = L"https://www.example.com/";
inline constexpr wchar_t kMakerMessageBoards[] = L"https://www.example.com/forums";
// Opened by Help > Check for Updates and by the About box's "Check For Updates" link.
inline constexpr wchar_t kUpdatePage[] = L"https://www.example.com/worldial/updates";

}  // namespace worldial
