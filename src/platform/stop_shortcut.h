// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class QDBusPendingCallWatcher;

namespace platform {

extern const char* const globalShortcutsInterface;
// The shortcut's id, as the desktop lists it among the program's shortcuts.
extern const char* const stopShortcutId;

// "Stop tracking" bound through the desktop portal's GlobalShortcuts, with
// ESC suggested, for as long as this lives: a Wayland desktop (KDE Plasma)
// then hands the key to the run from every window, where the X grab hears
// it only while an X window has the focus. On a desktop whose portal does
// not offer it, or that refuses, nothing is bound and ESC works as before.
// Nothing here waits: the steps go out one after the other from the event
// loop, and the session is closed when this goes.
class StopShortcut : public QObject {
    Q_OBJECT
public:
    // Works on a connection of its own to the session bus the environment
    // names as it is constructed.
    explicit StopShortcut(QObject* parent = nullptr);
    ~StopShortcut() override;
    StopShortcut(const StopShortcut&) = delete;
    StopShortcut& operator=(const StopShortcut&) = delete;

signals:
    // The user pressed the bound shortcut.
    void activated();
    // The desktop has taken the shortcut.
    void bound();

private slots:
    void versionKnown(QDBusPendingCallWatcher* call);
    void shortcutActivated(const QDBusObjectPath& session, const QString& id, qulonglong timestamp,
                           const QVariantMap& options);

private:
    void createSession();
    void bind(const QVariantMap& created);
    void giveUp(const QString& why);

    QDBusConnection bus_;
    QString session_;
    QPointer<QObject> request_;  // the step on its way
};

}  // namespace platform
