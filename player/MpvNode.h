#pragma once

#include <QByteArray>
#include <QVariant>

#include <mpv/client.h>

#include <deque>
#include <memory>
#include <vector>

// A libmpv node tree made from a QVariant, owning every string and list the tree points to, so
// it can be handed to mpv for as long as the object lives. Reading goes the other way through
// toVariant.
class MpvNode
{
public:
    explicit MpvNode(const QVariant &value);
    MpvNode(const MpvNode &) = delete;
    MpvNode &operator=(const MpvNode &) = delete;

    mpv_node *get() { return &m_root; }

    // Texts become QString, flags bool, integers qlonglong, numbers double, arrays QVariantList,
    // maps QVariantMap; an empty node an invalid QVariant.
    static QVariant toVariant(const mpv_node &node);

private:
    void fill(mpv_node *node, const QVariant &value);
    char *keep(const QByteArray &bytes);

    mpv_node m_root;
    std::deque<QByteArray> m_strings;
    std::vector<std::unique_ptr<mpv_node[]>> m_values;
    std::vector<std::unique_ptr<char *[]>> m_keys;
    std::vector<std::unique_ptr<mpv_node_list>> m_lists;
};
