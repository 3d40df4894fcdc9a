// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/accessibility/DBusEvents.h"

#include <dbus/dbus.h>
#include <memory>
#include <vector>

#include <QTemporaryDir>
#include <QTest>

namespace zelvano {

namespace {

// One end of a libdbus connection, watched in this thread; it dispatches what comes in as the program's own
// connections do.
class End : public QObject {
public:
    // Takes the reference to connection.
    explicit End(DBusConnection* connection)
        : connection_(connection)
        , events_(new DBusEvents([this] { Dispatch(); }, this))
    {
        // With this flag set, libdbus ends the whole process once a disconnect is dispatched, and
        // these tests close connections on purpose.
        dbus_connection_set_exit_on_disconnect(connection_, FALSE);
        // Set before Watch, so that no status change is missed while watching begins. The callback
        // holds a bare pointer to this object, which the destructor has to take back.
        dbus_connection_set_dispatch_status_function(connection_, DispatchLater, this, nullptr);
        events_->Watch(connection_);
    }

    ~End() override
    {
        // Closing can change the dispatch status, so the callback goes first; it could otherwise
        // be called with an End that is being destroyed.
        dbus_connection_set_dispatch_status_function(connection_, nullptr, nullptr, nullptr);
        DBusEvents::Stop(connection_);
        // libdbus requires the owner of a private connection to close it before the last reference
        // is dropped.
        dbus_connection_close(connection_);
        dbus_connection_unref(connection_);
    }

    [[nodiscard]] DBusConnection* Connection() const { return connection_; }

    void Dispatch()
    {
        // One call handles at most one message, hence the loop. It also ends on
        // DBUS_DISPATCH_NEED_MEMORY, which leaves the rest for a later Dispatch.
        while (dbus_connection_dispatch(connection_) == DBUS_DISPATCH_DATA_REMAINS) {
        }
    }

private:
    // What a timeout leaves to dispatch, a call's error reply, has no socket event after it.
    static void DispatchLater(DBusConnection* /*connection*/, DBusDispatchStatus status, void* data)
    {
        // libdbus forbids dispatching inside this callback, so the work is queued for the event
        // loop. With end as its context, Qt drops the queued call if end is destroyed first.
        if (status == DBUS_DISPATCH_DATA_REMAINS) {
            auto* end = static_cast<End*>(data);
            QMetaObject::invokeMethod(
                end, [end] { end->Dispatch(); }, Qt::QueuedConnection);
        }
    }

    DBusConnection* connection_;
    // A child of this object, so ~QObject deletes it, after the destructor's body has called Stop.
    DBusEvents* events_;
};

using Message = std::unique_ptr<DBusMessage, decltype(&dbus_message_unref)>;
using Pending = std::unique_ptr<DBusPendingCall, decltype(&dbus_pending_call_unref)>;

} // namespace

// A libdbus server and a client of it, both watched by DBusEvents in this thread's event loop: the
// handshake, calls and answers of any size, a call's timeout and the peer's leaving all come through it.
class DBusEventsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        const QByteArray address = "unix:path=" + folder_.filePath(QStringLiteral("socket")).toUtf8();
        // The folder lasts as long as the test object, so the path is the same for each run, and a
        // Unix socket cannot be bound to a path that exists.
        QFile::remove(folder_.filePath(QStringLiteral("socket")));
        DBusError error;
        dbus_error_init(&error);
        server_ = dbus_server_listen(address.constData(), &error);
        QVERIFY2(server_ != nullptr, error.message);
        dbus_server_set_new_connection_function(server_, Accept, this, nullptr);
        serverEvents_ = std::make_unique<DBusEvents>([] {});
        serverEvents_->Watch(server_);
        // Returns before Accept has run: the kernel completes the connect to a listening socket,
        // and the handshake follows once the test spins the event loop.
        DBusConnection* client = dbus_connection_open_private(address.constData(), &error);
        QVERIFY2(client != nullptr, error.message);
        client_ = std::make_unique<End>(client);
    }

    void cleanup()
    {
        client_.reset();
        accepted_.reset();
        // Null if init could not listen. libdbus wants a server disconnected before its last
        // reference is dropped.
        if (server_ != nullptr) {
            DBusEvents::Stop(server_);
            dbus_server_disconnect(server_);
            dbus_server_unref(server_);
            server_ = nullptr;
        }
        serverEvents_.reset();
        left_ = false;
    }

    void callsAnsweredWhateverTheirSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("a short text") << 5;
        QTest::newRow("4 MiB, more than a socket holds") << (4 << 20);
    }

    void callsAnsweredWhateverTheirSize()
    {
        QFETCH(int, size);
        const QByteArray text(size, 'x');
        std::vector<Pending> calls;
        // All three calls are sent before the event loop runs again, so in the large row 3 x
        // 4194304 bytes wait in libdbus and go out as the socket takes them.
        for (int i = 0; i < 3; ++i) {
            calls.push_back(Call("Echo", text.constData(), 20000));
        }
        for (const Pending& call : calls) {
            QTRY_VERIFY_WITH_TIMEOUT(dbus_pending_call_get_completed(call.get()) != 0, 20000);
            // Only a completed call has a reply to steal, and only once. The text read from it
            // below points into the reply and is valid no longer than that.
            const Message reply(dbus_pending_call_steal_reply(call.get()), dbus_message_unref);
            QCOMPARE(dbus_message_get_type(reply.get()), DBUS_MESSAGE_TYPE_METHOD_RETURN);
            const char* echoed = nullptr;
            QVERIFY(dbus_message_get_args(reply.get(), nullptr, DBUS_TYPE_STRING, &echoed,
                                          DBUS_TYPE_INVALID) != 0);
            QCOMPARE(qstrlen(echoed), static_cast<uint>(size));
        }
    }

    // libdbus ends a call nobody answers by its own timer.
    void unansweredCallTimesOut()
    {
        const Pending call = Call("Ignore", "", 100);
        QTRY_VERIFY(dbus_pending_call_get_completed(call.get()) != 0);
        const Message reply(dbus_pending_call_steal_reply(call.get()), dbus_message_unref);
        QCOMPARE(dbus_message_get_type(reply.get()), DBUS_MESSAGE_TYPE_ERROR);
        QCOMPARE(dbus_message_get_error_name(reply.get()), DBUS_ERROR_NO_REPLY);
    }

    void peerLeavingIsSeen()
    {
        // An answered call proves that Accept has run and the server's end has its filter; without
        // it the client could leave before anyone notes it.
        const Pending call = Call("Echo", "", 20000);
        QTRY_VERIFY(dbus_pending_call_get_completed(call.get()) != 0);
        QVERIFY(!left_);
        client_.reset();
        QTRY_VERIFY(left_);
    }

private:
    // Sends a call of member with text to the server's end; its answer comes within timeout milliseconds.
    Pending Call(const char* member, const char* text, int timeout)
    {
        // No destination: the two ends talk directly, with no bus to route by name.
        const Message call(dbus_message_new_method_call(nullptr, "/", "org.a11y.Test", member),
                           dbus_message_unref);
        dbus_message_append_args(call.get(), DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID);
        DBusPendingCall* pending = nullptr;
        // libdbus queues the message until the handshake is done, so this works right after init.
        // On a closed connection pending stays null, so client_ has to be connected.
        dbus_connection_send_with_reply(client_->Connection(), call.get(), &pending, timeout);
        return {pending, dbus_pending_call_unref};
    }

    static void Accept(DBusServer* /*server*/, DBusConnection* connection, void* data)
    {
        auto* test = static_cast<DBusEventsTest*>(data);
        // libdbus drops its own reference after this callback, so keeping the connection takes a
        // new one, which End then owns.
        test->accepted_ = std::make_unique<End>(dbus_connection_ref(connection));
        dbus_connection_add_filter(connection, Answer, test, nullptr);
    }

    // Answers Echo with its text and Ignore never; notes the client's leaving.
    static DBusHandlerResult Answer(DBusConnection* connection, DBusMessage* message, void* data)
    {
        if (dbus_message_is_signal(message, DBUS_INTERFACE_LOCAL, "Disconnected") != 0) {
            static_cast<DBusEventsTest*>(data)->left_ = true;
        } else if (dbus_message_is_method_call(message, "org.a11y.Test", "Echo") != 0) {
            const char* text = nullptr;
            dbus_message_get_args(message, nullptr, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID);
            const Message reply(dbus_message_new_method_return(message), dbus_message_unref);
            dbus_message_append_args(reply.get(), DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID);
            dbus_connection_send(connection, reply.get(), nullptr);
        }
        // Ignore counts as handled too: otherwise libdbus would itself answer with an
        // unknown-method error and the call would end before its timeout.
        return DBUS_HANDLER_RESULT_HANDLED;
    }

    QTemporaryDir folder_;
    DBusServer* server_ = nullptr;
    std::unique_ptr<DBusEvents> serverEvents_;
    std::unique_ptr<End> client_;
    std::unique_ptr<End> accepted_;
    bool left_ = false;
};

} // namespace zelvano

QTEST_GUILESS_MAIN(zelvano::DBusEventsTest)
#include "DBusEventsTest.moc"
