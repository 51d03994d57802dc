// Under AddressSanitizer: the GL driver keeps some memory until the process
// ends, and frees it only if ever. Those blocks are the driver's, not ours, so
// the leak report leaves them out. The driver libraries are pinned in memory
// so that the report can still name them after the window has closed.
#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <cstddef>
#include <link.h>

namespace vt {

void pinLoadedLibrariesForLeakReports() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) -> int {
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace vt

extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libEGL_mesa.so\n"
           "leak:libglapi.so\n"
           "leak:libGLX_mesa.so\n";
}

#else

namespace vt {
void pinLoadedLibrariesForLeakReports() {}
}  // namespace vt

#endif
