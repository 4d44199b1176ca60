// The program's exit codes, which scripts, the installer and later starts read.
#pragma once

namespace worldial::exit_codes {

// The user's Exit, the session's end, or a later start whose text the running copy acted on.
inline constexpr int kEnded = 0;
// A later start whose text the running copy did not take; it said so in a message.
inline constexpr int kNotHandedOver = 1;
// Ended after a failure: Exit in the error dialog, or the plain message shown when the error
// report itself could not be shown.
inline constexpr int kFailed = 2;
// Start-up could not make or fill the main window, and the failure's report left the program
// nothing to run.
inline constexpr int kNotStarted = 3;

}  // namespace worldial::exit_codes
