// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <deque>
#include <string>
#include <vector>

#include <QObject>
#include <QPointer>

namespace platform {

class Keys;

// The keys typed into HighGUI windows, seen from the windows' own key events
// (nothing waits for them), and their closing: HighGUI's close button only
// hides a window, so a hide counts as well.
class WindowKeys : public QObject {
    Q_OBJECT
public:
    // `typed` gives the keys a test types, one for each call of next().
    explicit WindowKeys(Keys& typed, QObject* parent = nullptr);

    // Listens to the window of this name and its trackbars; a window shown
    // afresh under the same name is listened to once this is called again.
    void watch(const std::string& window);

    // The oldest key not yet taken, in HighGUI's codes (27 ESC, 13 Enter,
    // the character otherwise); -1 for none.
    int next();

signals:
    // A watched window was closed or hidden; emitted from the event loop,
    // once it has taken effect.
    void closed();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    Keys& typed_;
    std::deque<int> pressed_;
    std::vector<QPointer<QObject>> watched_;
};

}  // namespace platform
