// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/vision_loader.h"

#include <QCoreApplication>

#include <string>

#include <dlfcn.h>

#include "platform/paths.h"
#include "shell/messagebox.h"

namespace shell {
namespace {

#ifdef CORVANA_VISION_BUILT_IN
// Tests link every part into one program: the vision part is there from the
// start, as though loaded.
vision::Module* load() { return corvana_vision_create(); }
// Runs during static initialisation, before main, so vision() finds the pointer already set.
vision::Module* loaded = load();
#else
vision::Module* loaded = nullptr;

// The box is only queued here: load() returns null before the user has answered it.
void refuse(const QString& why) {
    shell::warning(shell::errorTitle(),
                   QCoreApplication::translate("VisionLoader", "Corvana cannot use the camera: %1\nCalibration and tracking need it. Install Corvana again.").arg(why).toStdString());
}

vision::Module* load() {
    const std::string path = platform::visionModulePath();
    // RTLD_NOW makes an unresolved symbol fail here, where it can be reported, instead of at a
    // first call later. RTLD_LOCAL keeps the module's symbols from resolving those of libraries
    // loaded afterwards.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* why = dlerror();
        refuse(why ? QCoreApplication::translate("VisionLoader", "its part %1 cannot be loaded (%2).").arg(QString::fromStdString(path), QString::fromLocal8Bit(why))
                   : QCoreApplication::translate("VisionLoader", "its part %1 cannot be loaded (no reason given).").arg(QString::fromStdString(path)));
        return nullptr;
    }
    using Create = vision::Module* (*)();
    // dlsym looks up the plain name and cannot check the type, so the module must export this
    // function unmangled and with exactly this signature.
    const auto create = reinterpret_cast<Create>(dlsym(module, "corvana_vision_create"));
    if (!create) {
        refuse(QCoreApplication::translate("VisionLoader", "its part %1 is not the one this program needs.").arg(QString::fromStdString(path)));
        return nullptr;
    }
    // The module is never closed, so its code stays mapped for as long as the returned object is
    // used.
    return create();
}
#endif

}  // namespace

vision::Module* vision() {
    // Only success is remembered: after a failure the pointer stays null, and the next call tries
    // again and raises another box.
    if (!loaded) loaded = load();
    return loaded;
}

vision::Module* loadedVision() { return loaded; }

}  // namespace shell
