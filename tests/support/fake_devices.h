// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QTemporaryDir>
#include <string>

// A root folder laid out as sysfs and /dev are for two cameras: a USB camera
// (video0, with its metadata node video1 and a by-id link to video0) and a
// built-in one (video10, with no by-id link). The nodes are plain files, so
// the capture query cannot run and the sysfs index decides.
class FakeDevices {
public:
    FakeDevices();
    std::string root() const { return folder_.path().toStdString(); }

private:
    QTemporaryDir folder_;
};
