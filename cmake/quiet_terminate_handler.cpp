// libstdc++'s default handler for an exception that nothing catches prints the exception's
// demangled type name to the standard error stream before it aborts. A Windows program has no
// console to print to, and the demangler behind that text is some 45 KB of the program. Defining
// the handler here keeps the library's own out of the link; the end is the same abort.
#include <cstdlib>

namespace __gnu_cxx {

[[noreturn]] void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
