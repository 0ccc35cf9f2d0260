// Compat.h: the one place where the C++ libraries the game builds with differ. The browser build's
// library (LLVM 14's libc++) has coroutines only under std::experimental; the game names them through
// engine:: and never asks which library it has.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine
#else
#include <experimental/coroutine>
namespace engine {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine
#endif
