// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace platform {

// The reverse-DNS name the desktop knows the program by: the desktop entry,
// the icons and the AppStream metadata are all named after it.
extern const char* const applicationId;

// Sets the names Qt builds per-user folders from, so that the configuration
// folder is ~/.config/corvana, and drops an XDG_CONFIG_HOME (or another XDG
// home folder) that is not an absolute path, as the XDG rules ask. Needs no
// QCoreApplication; call it first.
void setApplicationIdentity();

// The read-only assets (pictures, font, icons, sounds) sit in one folder found
// from where the executable lies, never from the current folder:
// - run from the build tree, the source tree's data/ folder;
// - installed, <prefix>/share/corvana beside <prefix>/bin.
// The rule itself, free of the running process, so that it can be tested:
// buildDir is the build tree's folder of executables, sourceDataDir the source
// tree's data/, installedFromBinary the path from bin/ to share/corvana.
std::string findAssetDir(const std::string& executableDir, const std::string& buildDir,
                         const std::string& sourceDataDir, const std::string& installedFromBinary);

// The asset folder of this process.
std::string assetDir();

// Puts another asset folder in place of the one found from the executable;
// empty: that one again.
void setAssetDir(const std::string& dir);

// An asset by its path below the asset folder, as "images/icon.png".
std::string assetPath(const std::string& relative);

// Empty when the asset folder and its images/, sound/ and src/ are all
// there; otherwise the first folder missing, for the one box that names it.
std::string missingAssetFolder(const std::string& folder);

}  // namespace platform
