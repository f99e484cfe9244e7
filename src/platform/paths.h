// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace platform {

// The reverse-DNS name the desktop knows the program by: the desktop entry,
// the icons and the AppStream metadata are all named after it.
extern const char* const applicationId;
// The version the program tells the user, "1.0".
extern const char* const programVersion;

// Sets the names Qt builds per-user folders from, so that the configuration
// folder is ~/.config/corvana, and drops an XDG_CONFIG_HOME (or another XDG
// home folder) that is not an absolute path, as the XDG rules ask. Needs no
// QCoreApplication; call it first.
void setApplicationIdentity();

// The absolute folder of the running executable: where /proc/self/exe points,
// or, with /proc not mounted, the absolute path the program was started by
// (AT_EXECFN). Empty when neither tells: the program's parts are then looked
// for where an installation puts them, never in the current folder.
std::string executableDir();

// Where one part of the program lies (the asset folder, the vision module),
// found from the executable's folder, never from the current folder:
// - beside the build tree's executables (buildDir), at inBuildTree;
// - anywhere else, at fromBinary relative to the executable's folder, as
//   <prefix>/share/corvana is from <prefix>/bin;
// - at installed, the path the build was configured to install to, when the
//   executable's folder is unknown.
struct PartPlaces {
    std::string buildDir;
    std::string inBuildTree;
    std::string fromBinary;
    std::string installed;
};
std::string findProgramPart(const std::string& executableDir, const PartPlaces& places);

// The read-only assets (pictures, font, icons, sounds) sit in one folder: the
// source tree's data/ for a build tree, <prefix>/share/corvana installed.
// The asset folder of this process.
std::string assetDir();

// Puts another asset folder in place of the one found from the executable;
// empty: that one again.
void setAssetDir(const std::string& dir);

// The vision module the program opens: beside the executable in the build
// tree, <prefix>/lib/corvana/corvana-vision.so installed.
std::string visionModulePath();

// The folder of the built translations (corvana_de.qm ...): the build tree's
// translations/ beside its executables, <prefix>/share/corvana/translations
// installed.
std::string translationDir();

// An asset by its path below the asset folder, as "images/icon.png".
std::string assetPath(const std::string& relative);

// Empty when the asset folder and its images/, sound/ and src/ are all
// there; otherwise the first folder missing, for the one box that names it.
std::string missingAssetFolder(const std::string& folder);

}  // namespace platform
