// The programs that run under node on the build machine (the tool, the test programs) write real
// files there. emscripten starts them with a file mode mask that takes every permission away
// (0777), so that a file they made could be read by no one but root, not even by the next step
// of the build: the mask of the node process, the one the build was started with, is taken
// instead, before main.
#include <emscripten.h>
#include <sys/stat.h>

// clang-format off
EM_JS(int, NodeProcessMask, (), { return process.umask(); });
// clang-format on

namespace {

const bool kMaskTaken = (umask(static_cast<mode_t>(NodeProcessMask())), true);

}  // namespace
