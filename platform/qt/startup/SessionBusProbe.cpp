// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/startup/SessionBusProbe.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QStringList>

namespace zelvano {

namespace {

// Returns the value of key in one address entry ("unix:path=/run/bus,guid=…"), its %-escapes read, or a null
// array.
QByteArray Value(const QString& entry, const QString& key)
{
    for (const QString& pair : entry.section(u':', 1).split(u',')) {
        if (pair.section(u'=', 0, 0) == key) {
            return QByteArray::fromPercentEncoding(pair.section(u'=', 1).toLocal8Bit());
        }
    }
    return {};
}

} // namespace

SessionBusProbe::~SessionBusProbe()
{
    if (socket_ >= 0) {
        close(socket_);
    }
}

bool SessionBusProbe::Start(const QString& address)
{
    for (const QString& entry : address.split(u';', Qt::SkipEmptyParts)) {
        if (entry.section(u':', 0, 0) != u"unix") {
            continue;
        }
        sockaddr_un socketAddress{};
        socketAddress.sun_family = AF_UNIX;
        const QByteArray path = Value(entry, QStringLiteral("path"));
        const QByteArray abstract = Value(entry, QStringLiteral("abstract"));
        const QByteArray& name = path.isNull() ? abstract : path;
        const std::size_t offset = path.isNull() ? 1 : 0; // an abstract name starts with a NUL byte
        if (name.isNull() ||
            offset + static_cast<std::size_t>(name.size()) >= sizeof socketAddress.sun_path) {
            continue;
        }
        std::memcpy(socketAddress.sun_path + offset, name.constData(), static_cast<std::size_t>(name.size()));
        const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (connection < 0) {
            return false;
        }
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + name.size());
        // A client starts with a NUL byte; a bare AUTH asks which mechanisms the bus offers, and any bus
        // answers.
        static constexpr char kAsk[] = "\0AUTH\r\n";
        if (connect(connection, reinterpret_cast<const sockaddr*>(&socketAddress), length) == 0 &&
            send(connection, kAsk, sizeof kAsk - 1, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof kAsk - 1)) {
            socket_ = connection;
            return true;
        }
        close(connection);
    }
    return false;
}

bool SessionBusProbe::Answered(std::chrono::milliseconds silence)
{
    if (socket_ < 0) {
        return true;
    }
    // The answer is one line; each part of it that comes is an answer, however long it took.
    bool answered = false;
    pollfd waiting{socket_, POLLIN, 0};
    while (!answered) {
        const int ready = poll(&waiting, 1, static_cast<int>(silence.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            break; // silent for the bound
        }
        std::array<char, 256> bytes{};
        const ssize_t got = read(socket_, bytes.data(), bytes.size());
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) {
            continue;
        }
        // Closed or broken, the bus said no, and Qt hears that at once too.
        answered = got <= 0 || std::memchr(bytes.data(), '\n', static_cast<std::size_t>(got)) != nullptr;
    }
    close(socket_);
    socket_ = -1;
    return answered;
}

} // namespace zelvano
