// The one place that knows where the compiler keeps its coroutine support:
// <coroutine> on g++, <experimental/coroutine> on the web compiler.
#pragma once

#if __has_include(<coroutine>) && !defined(__EMSCRIPTEN__)
#include <coroutine>
namespace Runtime::Co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace Runtime::Co
#else
#include <experimental/coroutine>
namespace Runtime::Co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace Runtime::Co
#endif
