// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/repair.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/failure.h"
#include "store/textfile.h"

namespace fs = std::filesystem;

namespace store {

using base::Failure;
namespace {

std::string backupOf(const std::string& path) { return path + ".bak"; }

// The old bytes are copied into a new regular file. A hard link would do no
// good where the file is a symbolic link: link() does not follow it, so the
// backup would be a second link to the very text the repair then overwrites.
// An older backup is removed first, itself perhaps such a link, so that the
// copy cannot write through it.
void keepBackup(const std::string& path, const std::string& backup) {
    std::error_code error;
    fs::remove(backup, error);
    if (error) throw Failure(QCoreApplication::translate("Store", "Cannot replace the old backup %1: %2").arg(QString::fromStdString(backup)).arg(QString::fromStdString(error.message())).toStdString());
    fs::copy_file(path, backup, error);
    if (!error) return;
    // A copy cut short (a full disk) would pass for the old text.
    std::error_code ignored;
    fs::remove(backup, ignored);
    throw Failure(QCoreApplication::translate("Store", "Cannot keep the old text of %1 in %2: %3").arg(QString::fromStdString(path)).arg(QString::fromStdString(backup)).arg(QString::fromStdString(error.message())).toStdString());
}

bool isSaveTemporary(const std::string& name, const std::string& savedName) {
    if (name.size() != savedName.size() + 7 || name.compare(0, savedName.size(), savedName) != 0 ||
        name[savedName.size()] != '.')
        return false;
    return std::all_of(name.begin() + static_cast<long>(savedName.size()) + 1, name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

}  // namespace

Repair setAside(const std::string& path, const std::string& problem) {
    const Repair repair{path, problem, backupOf(path)};
    keepBackup(path, repair.backup);
    return repair;
}

std::optional<std::string> readForCheck(const std::string& path) {
    if (!QFileInfo::exists(QString::fromStdString(path))) return std::nullopt;
    return readAtMost(path, maxDataFileSize + 1);
}

std::optional<Repair> repairIfInvalid(const std::string& path, const std::optional<std::string>& text,
                                      ProblemOf problemOf, const std::string& repairedText) {
    const std::optional<std::string> problem = text ? problemOf(*text) : std::optional<std::string>("missing");
    if (!problem) return std::nullopt;
    std::optional<Repair> repair;
    if (text && !text->empty()) repair = setAside(path, *problem);
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    writeWhole(path, repairedText);
    return repair;
}

void removeLeftoverTemporaries(const std::string& path) {
    const fs::path file(path);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const std::string savedName = file.filename().string();
        if (isSaveTemporary(name, savedName) && entry.is_regular_file(error))
            fs::remove(entry.path(), error);
    }
}

}  // namespace store
