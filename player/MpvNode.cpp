/*
 * Turns a QVariant into the mpv_node tree that libmpv's calls take, and a node back into a
 * QVariant. Construction walks the value recursively through fill(), and the strings, arrays and
 * lists the tree points to are kept in the object's members, so the pointers hold only as long as
 * the MpvNode does. toVariant() copies everything out, so its result does not depend on mpv's
 * memory.
 */
#include "player/MpvNode.h"

#include <QVariantList>
#include <QVariantMap>

MpvNode::MpvNode(const QVariant &value)
{
    fill(&m_root, value);
}

char *MpvNode::keep(const QByteArray &bytes)
{
    m_strings.push_back(bytes);
    // Taken from the stored element, not the argument: data() gives bytes that are still shared a
    // buffer of their own first.
    return m_strings.back().data();
}

void MpvNode::fill(mpv_node *node, const QVariant &value)
{
    node->format = MPV_FORMAT_NONE;
    switch (value.userType()) {
    case QMetaType::UnknownType:
        return;
    case QMetaType::Bool:
        node->format = MPV_FORMAT_FLAG;
        node->u.flag = value.toBool() ? 1 : 0;
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        node->format = MPV_FORMAT_INT64;
        node->u.int64 = value.toLongLong();
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        node->format = MPV_FORMAT_DOUBLE;
        node->u.double_ = value.toDouble();
        return;
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        const QVariantList items = value.toList();
        auto list = std::make_unique<mpv_node_list>();
        // At least one element, so an empty list still points to an array, with num 0. A list of
        // "seek" and 5 gets num 2, a string node and an INT64 node.
        auto values = std::make_unique<mpv_node[]>(items.size() > 0 ? items.size() : 1);
        list->num = items.size();
        list->values = values.get();
        list->keys = nullptr;
        for (int i = 0; i < items.size(); ++i)
            fill(&values[i], items.at(i));
        node->format = MPV_FORMAT_NODE_ARRAY;
        node->u.list = list.get();
        // Moving a unique_ptr keeps its heap address, so the pointers already written into the
        // node and the list stay good.
        m_values.push_back(std::move(values));
        m_lists.push_back(std::move(list));
        return;
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        // A hash becomes a map here too, so its entries go out in key order; keys[i] names
        // values[i].
        const QVariantMap items = value.toMap();
        auto list = std::make_unique<mpv_node_list>();
        const int count = items.size();
        auto values = std::make_unique<mpv_node[]>(count > 0 ? count : 1);
        auto keys = std::make_unique<char *[]>(count > 0 ? count : 1);
        list->num = count;
        list->values = values.get();
        list->keys = keys.get();
        int i = 0;
        for (auto it = items.cbegin(); it != items.cend(); ++it, ++i) {
            keys[i] = keep(it.key().toUtf8());
            fill(&values[i], it.value());
        }
        node->format = MPV_FORMAT_NODE_MAP;
        node->u.list = list.get();
        m_values.push_back(std::move(values));
        m_keys.push_back(std::move(keys));
        m_lists.push_back(std::move(list));
        return;
    }
    default:
        // Everything else, QString included, goes as text, which is empty when the type has no
        // string form.
        node->format = MPV_FORMAT_STRING;
        node->u.string = keep(value.toString().toUtf8());
        return;
    }
}

QVariant MpvNode::toVariant(const mpv_node &node)
{
    switch (node.format) {
    case MPV_FORMAT_STRING:
    case MPV_FORMAT_OSD_STRING:
        return QString::fromUtf8(node.u.string);
    case MPV_FORMAT_FLAG:
        return bool(node.u.flag);
    case MPV_FORMAT_INT64:
        return qlonglong(node.u.int64);
    case MPV_FORMAT_DOUBLE:
        return node.u.double_;
    case MPV_FORMAT_NODE_ARRAY: {
        QVariantList list;
        for (int i = 0; i < node.u.list->num; ++i)
            list.append(toVariant(node.u.list->values[i]));
        return list;
    }
    case MPV_FORMAT_NODE_MAP: {
        QVariantMap map;
        for (int i = 0; i < node.u.list->num; ++i)
            map.insert(QString::fromUtf8(node.u.list->keys[i]), toVariant(node.u.list->values[i]));
        return map;
    }
    case MPV_FORMAT_BYTE_ARRAY:
        return QByteArray(static_cast<const char *>(node.u.ba->data), int(node.u.ba->size));
    default:
        // MPV_FORMAT_NONE ends here as an invalid variant, the reverse of what fill() does with
        // one.
        return QVariant();
    }
}
