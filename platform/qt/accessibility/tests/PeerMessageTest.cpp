// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/accessibility/PeerMessage.h"

#include <dbus/dbus.h>
#include <limits>
#include <memory>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusServer>
#include <QDBusSignature>
#include <QDBusVariant>
#include <QDir>
#include <QPoint>
#include <QTest>

#include "platform/qt/accessibility/ObjectReference.h"

namespace zelvano {
using namespace Qt::StringLiterals;

// A relation, (ua(so)), as Qt's bridge (6.4) answers with them.
struct Relation {
    uint type = 0;
    QList<ObjectReference> targets;
};

QDBusArgument& operator<<(QDBusArgument& argument, const Relation& relation)
{
    argument.beginStructure();
    argument << relation.type << relation.targets;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Relation& relation)
{
    argument.beginStructure();
    argument >> relation.type >> relation.targets;
    argument.endStructure();
    return argument;
}

} // namespace zelvano

Q_DECLARE_METATYPE(zelvano::Relation)

namespace zelvano {

namespace {

using Message = std::unique_ptr<DBusMessage, decltype(&dbus_message_unref)>;

Message NewCall()
{
    return {dbus_message_new_method_call("org.a11y.Peer", "/org/a11y/atspi/accessible/root",
                                         "org.a11y.atspi.Accessible", "GetRole"),
            dbus_message_unref};
}

QString DumpedValues(DBusMessageIter* iter);

// Returns the value at iter as its D-Bus type code and value, a container's values inside its brackets.
QString Dumped(DBusMessageIter* iter)
{
    const int type = dbus_message_iter_get_arg_type(iter);
    if (dbus_type_is_container(type) != 0) {
        DBusMessageIter inner;
        dbus_message_iter_recurse(iter, &inner);
        const QString values = DumpedValues(&inner);
        switch (type) {
        case DBUS_TYPE_ARRAY:
            return u"a["_s + values + u']';
        case DBUS_TYPE_STRUCT:
            return u'(' + values + u')';
        case DBUS_TYPE_DICT_ENTRY:
            return u'{' + values + u'}';
        default:
            return u"v("_s + values + u')';
        }
    }
    DBusBasicValue value;
    dbus_message_iter_get_basic(iter, &value);
    const QString code = QChar(static_cast<char16_t>(type)) + u':';
    switch (type) {
    case DBUS_TYPE_BYTE:
        return code + QString::number(value.byt);
    case DBUS_TYPE_BOOLEAN:
        return code + QString::number(value.bool_val);
    case DBUS_TYPE_INT16:
        return code + QString::number(value.i16);
    case DBUS_TYPE_UINT16:
        return code + QString::number(value.u16);
    case DBUS_TYPE_INT32:
        return code + QString::number(value.i32);
    case DBUS_TYPE_UINT32:
        return code + QString::number(value.u32);
    case DBUS_TYPE_INT64:
        return code + QString::number(value.i64);
    case DBUS_TYPE_UINT64:
        return code + QString::number(value.u64);
    case DBUS_TYPE_DOUBLE:
        return code + QString::number(value.dbl);
    default:
        return code + QString::fromUtf8(value.str);
    }
}

QString DumpedValues(DBusMessageIter* iter)
{
    QStringList values;
    for (; dbus_message_iter_get_arg_type(iter) != DBUS_TYPE_INVALID; dbus_message_iter_next(iter)) {
        values << Dumped(iter);
    }
    return values.join(u' ');
}

// Returns message's signature and values, as "signature: values".
QString Dumped(DBusMessage* message)
{
    DBusMessageIter iter;
    dbus_message_iter_init(message, &iter);
    return QString::fromUtf8(dbus_message_get_signature(message)) + u": "_s + DumpedValues(&iter);
}

// Returns a value as QtDBus holds it: its type and value.
QString Described(const QVariant& value)
{
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<QDBusVariant>()) {
        return u"variant("_s + Described(value.value<QDBusVariant>().variant()) + u')';
    }
    if (type == QMetaType::fromType<QDBusObjectPath>()) {
        return u"path:"_s + value.value<QDBusObjectPath>().path();
    }
    if (type == QMetaType::fromType<QDBusSignature>()) {
        return u"signature:"_s + value.value<QDBusSignature>().signature();
    }
    const QString name = QString::fromLatin1(type.name()) + u':';
    switch (type.id()) {
    case QMetaType::Bool:
    case QMetaType::Double:
    case QMetaType::QString:
        return name + value.toString();
    case QMetaType::ULongLong:
        return name + QString::number(value.toULongLong());
    default:
        return name + QString::number(value.toLongLong());
    }
}

} // namespace

// Receives the signals its peer sends, with the values QtDBus makes of them.
class PeerSignals : public QObject {
    Q_OBJECT

public:
    QList<QDBusMessage> received;

public slots:
    void Receive(const QDBusMessage& message) { received.append(message); }
};

// A message's values between libdbus, which carries a tool's own connection, and QtDBus, whose objects answer
// it: each type as the other library writes it, and what neither side can carry refused.
class PeerMessageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qDBusRegisterMetaType<ObjectReference>();
        qDBusRegisterMetaType<QList<ObjectReference>>();
        qDBusRegisterMetaType<Relation>();
        qDBusRegisterMetaType<QList<Relation>>();
        qDBusRegisterMetaType<QMap<QString, QString>>();
        bool listening = false;
        connect(&server_, &QDBusServer::newConnection, this,
                [this, &listening](const QDBusConnection& connection) {
                    listening = QDBusConnection(connection)
                                    .connect(QString(), QString(), u"org.a11y.Test"_s, u"Value"_s, &received_,
                                             SLOT(Receive(QDBusMessage)));
                });
        QVERIFY(QDBusConnection::connectToPeer(server_.address(), kSender).isConnected());
        QTRY_VERIFY(listening);
    }

    void cleanupTestCase() { QDBusConnection::disconnectFromPeer(kSender); }

    void basicValuesBothWays_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("signature");

        QTest::newRow("byte, highest") << QVariant::fromValue(uchar{255}) << u"y"_s;
        QTest::newRow("boolean") << QVariant(true) << u"b"_s;
        QTest::newRow("int16, lowest") << QVariant::fromValue(short{-32768}) << u"n"_s;
        QTest::newRow("uint16, highest") << QVariant::fromValue(ushort{65535}) << u"q"_s;
        QTest::newRow("int32, lowest") << QVariant(std::numeric_limits<int>::min()) << u"i"_s;
        QTest::newRow("uint32, highest") << QVariant(std::numeric_limits<uint>::max()) << u"u"_s;
        QTest::newRow("int64, lowest") << QVariant(std::numeric_limits<qlonglong>::min()) << u"x"_s;
        QTest::newRow("uint64, highest") << QVariant(std::numeric_limits<qulonglong>::max()) << u"t"_s;
        QTest::newRow("double") << QVariant(-0.125) << u"d"_s;
        QTest::newRow("text beyond Latin-1 and the BMP") << QVariant(u"Binär 𝄞"_s) << u"s"_s;
        QTest::newRow("empty text") << QVariant(QString()) << u"s"_s;
        QTest::newRow("object path") << QVariant::fromValue(
                                            QDBusObjectPath(u"/org/a11y/atspi/accessible/root"_s))
                                     << u"o"_s;
        QTest::newRow("signature") << QVariant::fromValue(QDBusSignature(u"a(so)"_s)) << u"g"_s;
        QTest::newRow("variant of a text") << QVariant::fromValue(QDBusVariant(u"Dezimal"_s)) << u"v"_s;
        QTest::newRow("variant of a path")
            << QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusObjectPath(u"/a"_s)))) << u"v"_s;
    }

    // Written by libdbus as QtDBus would write it, read back as QtDBus would read it.
    void basicValuesBothWays()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, signature);
        const Message message = NewCall();
        QVERIFY(PeerMessage::Append(message.get(), {value}));
        QCOMPARE(QString::fromUtf8(dbus_message_get_signature(message.get())), signature);
        const std::optional<QVariantList> read = PeerMessage::Arguments(message.get());
        QVERIFY(read.has_value());
        QCOMPARE(read->size(), 1);
        QCOMPARE(Described(read->first()), Described(value));
    }

    void repliesAsQtDBusHandsThemOver_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("dumped");

        const ObjectReference field{u":1.7"_s, QDBusObjectPath(u"/org/a11y/atspi/accessible/12"_s)};
        const ObjectReference label{u":1.7"_s, QDBusObjectPath(u"/org/a11y/atspi/accessible/13"_s)};
        QTest::newRow("texts") << QVariant(QStringList{u"Dezimal"_s, QString()}) << u"as: a[s:Dezimal s:]"_s;
        QTest::newRow("no texts") << QVariant(QStringList()) << u"as: a[]"_s;
        QTest::newRow("bytes") << QVariant(QByteArray("\0\xff", 2)) << u"ay: a[y:0 y:255]"_s;
        QTest::newRow("states") << QVariant::fromValue(QList<uint>{1U << 8, std::numeric_limits<uint>::max()})
                                << u"au: a[u:256 u:4294967295]"_s;
        QTest::newRow("attributes") << QVariant::fromValue(QMap<QString, QString>{{u"level"_s, u"1"_s}})
                                    << u"a{ss}: a[{s:level s:1}]"_s;
        QTest::newRow("no attributes") << QVariant::fromValue(QMap<QString, QString>()) << u"a{ss}: a[]"_s;
        QTest::newRow("properties") << QVariant(QVariantMap{{u"ChildCount"_s, 3}, {u"Name"_s, u"Binär"_s}})
                                    << u"a{sv}: a[{s:ChildCount v(i:3)} {s:Name v(s:Binär)}]"_s;
        QTest::newRow("an object") << QVariant::fromValue(field)
                                   << u"(so): (s::1.7 o:/org/a11y/atspi/accessible/12)"_s;
        QTest::newRow("children") << QVariant::fromValue(QList<ObjectReference>{field, label})
                                  << u"a(so): a[(s::1.7 o:/org/a11y/atspi/accessible/12) "
                                     u"(s::1.7 o:/org/a11y/atspi/accessible/13)]"_s;
        QTest::newRow("relations")
            << QVariant::fromValue(QList<Relation>{{15, {field}}, {16, {}}})
            << u"a(ua(so)): a[(u:15 a[(s::1.7 o:/org/a11y/atspi/accessible/12)]) (u:16 a[])]"_s;
        QTest::newRow("property holding an object")
            << QVariant::fromValue(QDBusVariant(QVariant::fromValue(label)))
            << u"v: v((s::1.7 o:/org/a11y/atspi/accessible/13))"_s;
    }

    // A reply's values as QtDBus hands them over from its objects, containers as QDBusArgument, written by
    // libdbus.
    void repliesAsQtDBusHandsThemOver()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, dumped);
        received_.received.clear();
        QDBusMessage signal = QDBusMessage::createSignal(u"/"_s, u"org.a11y.Test"_s, u"Value"_s);
        signal << value;
        QVERIFY(QDBusConnection(kSender).send(signal));
        QTRY_COMPARE(received_.received.size(), 1);
        const Message message = NewCall();
        QVERIFY(PeerMessage::Append(message.get(), received_.received.first().arguments()));
        QCOMPARE(Dumped(message.get()), dumped);
    }

    void callsWithContainersAreLeftToTheBus_data()
    {
        QTest::addColumn<QVariantList>("arguments");
        QTest::newRow("texts") << QVariantList{QStringList{u"a"_s}};
        QTest::newRow("bytes") << QVariantList{QByteArray("a")};
        QTest::newRow("a variant of texts") << QVariantList{QVariant::fromValue(QDBusVariant(QStringList()))};
        QTest::newRow("a value, then texts") << QVariantList{0, QStringList()};
    }

    // No call to an accessibility object takes a container; a call that has one is not answered in part.
    void callsWithContainersAreLeftToTheBus()
    {
        QFETCH(QVariantList, arguments);
        const Message message = NewCall();
        QVERIFY(PeerMessage::Append(message.get(), arguments));
        QVERIFY(!PeerMessage::Arguments(message.get()).has_value());

        const Message none = NewCall();
        const std::optional<QVariantList> nothing = PeerMessage::Arguments(none.get());
        QVERIFY(nothing.has_value() && nothing->isEmpty());
    }

    void valuesWithoutADBusType_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("nothing") << QVariant();
        QTest::newRow("a point") << QVariant(QPoint(1, 2));
        QTest::newRow("a variant of a point") << QVariant::fromValue(QDBusVariant(QPoint(1, 2)));
    }

    void valuesWithoutADBusType()
    {
        QFETCH(QVariant, value);
        const Message message = NewCall();
        QVERIFY(!PeerMessage::Append(message.get(), {u"before"_s, value}));
    }

private:
    const QString kSender = u"sender"_s;
    QDBusServer server_{u"unix:tmpdir=%1"_s.arg(QDir::tempPath())};
    PeerSignals received_;
};

} // namespace zelvano

QTEST_GUILESS_MAIN(zelvano::PeerMessageTest)
#include "PeerMessageTest.moc"
