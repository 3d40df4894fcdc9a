// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/accessibility/PeerBus.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QLibraryInfo>
#include <QVersionNumber>

#include "platform/qt/accessibility/PeerAdaptor.h"
#include "platform/qt/accessibility/PeerServer.h"

namespace zelvano {

namespace {

// Told as Qt's bridge comes up, just before it makes and registers its adaptor and the application: the
// adaptor's place is taken then, so that the first question a tool asks already finds PeerAdaptor.
class Activation : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        // PeerAdaptor finds the adaptor as Qt 6.4's bridge keeps it; another Qt keeps to the bus.
        const QVersionNumber qt = QLibraryInfo::version();
        if (!active || offered_ || runtime.isEmpty() || qt.majorVersion() != 6 || qt.minorVersion() != 4) {
            return;
        }
        offered_ = true;
        QDBusConnection bus(QStringLiteral("a11y"));
        PeerServer* server =
            bus.isConnected() ? PeerServer::Listen(runtime, QCoreApplication::instance()) : nullptr;
        if (server != nullptr && !bus.registerVirtualObject(QStringLiteral("/org/a11y/atspi/accessible"),
                                                            new PeerAdaptor(server->Address(), server),
                                                            QDBusConnection::SubPath)) {
            delete server;
        }
    }

private:
    bool offered_ = false;
};

} // namespace

void PeerBus::Offer()
{
    static Activation activation;
    QAccessible::installActivationObserver(&activation);
    activation.accessibilityActiveChanged(QAccessible::isActive());
}

} // namespace zelvano
