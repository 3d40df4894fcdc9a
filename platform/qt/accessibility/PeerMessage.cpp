// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/accessibility/PeerMessage.h"

#include <algorithm>
#include <dbus/dbus.h>

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusSignature>
#include <QDBusVariant>
#include <QStringList>

namespace zelvano {

namespace {

// Returns the basic value at iter, or an invalid QVariant where it holds a container.
QVariant Basic(DBusMessageIter* iter)
{
    const auto get = [iter](auto value) {
        dbus_message_iter_get_basic(iter, &value);
        return value;
    };
    switch (dbus_message_iter_get_arg_type(iter)) {
    case DBUS_TYPE_BYTE:
        return QVariant::fromValue(get(uchar{}));
    case DBUS_TYPE_BOOLEAN:
        return QVariant::fromValue(get(dbus_bool_t{}) != 0);
    case DBUS_TYPE_INT16:
        return QVariant::fromValue(get(dbus_int16_t{}));
    case DBUS_TYPE_UINT16:
        return QVariant::fromValue(get(dbus_uint16_t{}));
    case DBUS_TYPE_INT32:
        return QVariant::fromValue(get(dbus_int32_t{}));
    case DBUS_TYPE_UINT32:
        return QVariant::fromValue(get(dbus_uint32_t{}));
    case DBUS_TYPE_INT64:
        return QVariant::fromValue(qlonglong{get(dbus_int64_t{})});
    case DBUS_TYPE_UINT64:
        return QVariant::fromValue(qulonglong{get(dbus_uint64_t{})});
    case DBUS_TYPE_DOUBLE:
        return QVariant::fromValue(get(double{}));
    case DBUS_TYPE_STRING:
        return QString::fromUtf8(get(static_cast<const char*>(nullptr)));
    case DBUS_TYPE_OBJECT_PATH:
        return QVariant::fromValue(
            QDBusObjectPath(QString::fromUtf8(get(static_cast<const char*>(nullptr)))));
    case DBUS_TYPE_SIGNATURE:
        return QVariant::fromValue(QDBusSignature(QString::fromUtf8(get(static_cast<const char*>(nullptr)))));
    default:
        return {};
    }
}

bool AppendValue(DBusMessageIter* iter, const QVariant& value);

template <typename T> bool AppendBasic(DBusMessageIter* iter, int type, T value)
{
    return dbus_message_iter_append_basic(iter, type, &value) != 0;
}

bool AppendString(DBusMessageIter* iter, int type, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return AppendBasic(iter, type, utf8.constData());
}

// Opens a container of type (with its contents' signature, where it has one), appends with append, closes it.
template <typename Append>
bool InContainer(DBusMessageIter* iter, int type, const char* contents, Append append)
{
    DBusMessageIter inner;
    if (dbus_message_iter_open_container(iter, type, contents, &inner) == 0) {
        return false;
    }
    const bool appended = append(&inner);
    if (!appended) {
        dbus_message_iter_abandon_container(iter, &inner);
        return false;
    }
    return dbus_message_iter_close_container(iter, &inner) != 0;
}

// Returns the D-Bus signature of a value as QtDBus hands it over, or an empty one for a value without a type.
QByteArray SignatureOf(const QVariant& value)
{
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<QDBusArgument>()) {
        return value.value<QDBusArgument>().currentSignature().toUtf8();
    }
    if (type == QMetaType::fromType<QDBusVariant>()) {
        return "v";
    }
    if (type == QMetaType::fromType<QDBusObjectPath>()) {
        return "o";
    }
    if (type == QMetaType::fromType<QDBusSignature>()) {
        return "g";
    }
    switch (type.id()) {
    case QMetaType::UChar:
        return "y";
    case QMetaType::Bool:
        return "b";
    case QMetaType::Short:
        return "n";
    case QMetaType::UShort:
        return "q";
    case QMetaType::Int:
        return "i";
    case QMetaType::UInt:
        return "u";
    case QMetaType::LongLong:
        return "x";
    case QMetaType::ULongLong:
        return "t";
    case QMetaType::Double:
        return "d";
    case QMetaType::QString:
        return "s";
    case QMetaType::QStringList:
        return "as";
    case QMetaType::QByteArray:
        return "ay";
    default:
        return {};
    }
}

// Appends the value a demarshalling QDBusArgument points at, and moves it past that value.
bool AppendArgument(DBusMessageIter* iter, const QDBusArgument& argument)
{
    const auto each = [&argument](DBusMessageIter* inner) {
        bool appended = true;
        while (appended && !argument.atEnd()) {
            appended = AppendArgument(inner, argument);
        }
        return appended;
    };
    switch (argument.currentType()) {
    case QDBusArgument::BasicType:
        return AppendValue(iter, argument.asVariant());
    case QDBusArgument::VariantType: {
        QDBusVariant variant;
        argument >> variant;
        return AppendValue(iter, QVariant::fromValue(variant));
    }
    case QDBusArgument::ArrayType: {
        const QByteArray signature = argument.currentSignature().toUtf8();
        argument.beginArray();
        const bool appended = InContainer(iter, DBUS_TYPE_ARRAY, signature.constData() + 1, each);
        argument.endArray();
        return appended;
    }
    case QDBusArgument::StructureType: {
        argument.beginStructure();
        const bool appended = InContainer(iter, DBUS_TYPE_STRUCT, nullptr, each);
        argument.endStructure();
        return appended;
    }
    case QDBusArgument::MapType: {
        const QByteArray signature = argument.currentSignature().toUtf8();
        argument.beginMap();
        const bool appended =
            InContainer(iter, DBUS_TYPE_ARRAY, signature.constData() + 1, [&argument](DBusMessageIter* map) {
                bool entries = true;
                while (entries && !argument.atEnd()) {
                    argument.beginMapEntry();
                    entries =
                        InContainer(map, DBUS_TYPE_DICT_ENTRY, nullptr, [&argument](DBusMessageIter* entry) {
                            return AppendArgument(entry, argument) && AppendArgument(entry, argument);
                        });
                    argument.endMapEntry();
                }
                return entries;
            });
        argument.endMap();
        return appended;
    }
    default:
        return false;
    }
}

bool AppendValue(DBusMessageIter* iter, const QVariant& value)
{
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<QDBusArgument>()) {
        return AppendArgument(iter, value.value<QDBusArgument>());
    }
    if (type == QMetaType::fromType<QDBusVariant>()) {
        const QVariant inner = value.value<QDBusVariant>().variant();
        const QByteArray signature = SignatureOf(inner);
        return !signature.isEmpty() &&
               InContainer(iter, DBUS_TYPE_VARIANT, signature.constData(),
                           [&inner](DBusMessageIter* variant) { return AppendValue(variant, inner); });
    }
    if (type == QMetaType::fromType<QDBusObjectPath>()) {
        return AppendString(iter, DBUS_TYPE_OBJECT_PATH, value.value<QDBusObjectPath>().path());
    }
    if (type == QMetaType::fromType<QDBusSignature>()) {
        return AppendString(iter, DBUS_TYPE_SIGNATURE, value.value<QDBusSignature>().signature());
    }
    switch (type.id()) {
    case QMetaType::UChar:
        return AppendBasic(iter, DBUS_TYPE_BYTE, value.value<uchar>());
    case QMetaType::Bool:
        return AppendBasic(iter, DBUS_TYPE_BOOLEAN, dbus_bool_t{value.toBool()});
    case QMetaType::Short:
        return AppendBasic(iter, DBUS_TYPE_INT16, value.value<dbus_int16_t>());
    case QMetaType::UShort:
        return AppendBasic(iter, DBUS_TYPE_UINT16, value.value<dbus_uint16_t>());
    case QMetaType::Int:
        return AppendBasic(iter, DBUS_TYPE_INT32, dbus_int32_t{value.toInt()});
    case QMetaType::UInt:
        return AppendBasic(iter, DBUS_TYPE_UINT32, dbus_uint32_t{value.toUInt()});
    case QMetaType::LongLong:
        return AppendBasic(iter, DBUS_TYPE_INT64, dbus_int64_t{value.toLongLong()});
    case QMetaType::ULongLong:
        return AppendBasic(iter, DBUS_TYPE_UINT64, dbus_uint64_t{value.toULongLong()});
    case QMetaType::Double:
        return AppendBasic(iter, DBUS_TYPE_DOUBLE, value.toDouble());
    case QMetaType::QString:
        return AppendString(iter, DBUS_TYPE_STRING, value.toString());
    case QMetaType::QStringList:
        return InContainer(iter, DBUS_TYPE_ARRAY, "s", [&value](DBusMessageIter* array) {
            const QStringList texts = value.toStringList();
            return std::all_of(texts.cbegin(), texts.cend(), [array](const QString& text) {
                return AppendString(array, DBUS_TYPE_STRING, text);
            });
        });
    case QMetaType::QByteArray:
        return InContainer(iter, DBUS_TYPE_ARRAY, "y", [&value](DBusMessageIter* array) {
            const QByteArray bytes = value.toByteArray();
            const char* data = bytes.constData();
            return dbus_message_iter_append_fixed_array(array, DBUS_TYPE_BYTE, &data,
                                                        static_cast<int>(bytes.size())) != 0;
        });
    default:
        return false;
    }
}

} // namespace

std::optional<QVariantList> PeerMessage::Arguments(DBusMessage* message)
{
    QVariantList arguments;
    DBusMessageIter iter;
    for (bool more = dbus_message_iter_init(message, &iter) != 0; more;
         more = dbus_message_iter_next(&iter) != 0) {
        QVariant value = Basic(&iter);
        if (!value.isValid() && dbus_message_iter_get_arg_type(&iter) == DBUS_TYPE_VARIANT) {
            DBusMessageIter inner;
            dbus_message_iter_recurse(&iter, &inner);
            const QVariant held = Basic(&inner);
            value = held.isValid() ? QVariant::fromValue(QDBusVariant(held)) : QVariant();
        }
        if (!value.isValid()) {
            return std::nullopt;
        }
        arguments.append(value);
    }
    return arguments;
}

bool PeerMessage::Append(DBusMessage* message, const QVariantList& arguments)
{
    DBusMessageIter iter;
    dbus_message_iter_init_append(message, &iter);
    return std::all_of(arguments.cbegin(), arguments.cend(),
                       [&iter](const QVariant& value) { return AppendValue(&iter, value); });
}

} // namespace zelvano
