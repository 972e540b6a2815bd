#pragma once
// The two lists of the list view as models, so a list of a million tips is one vector, not a million
// widget items: the tip lines (each converted once for the evaluation) and the result beside each line.
#include <QAbstractListModel>
#include <string>
#include <vector>

#include "core/eval/list_evaluation.h"

class TipListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    const std::vector<std::string>& lines() const { return lines_; }
    const std::vector<tombolix::ListTip>& tips() const { return tips_; }
    bool empty() const { return lines_.empty(); }

    void setLines(std::vector<std::string> lines);
    void append(const std::vector<std::string>& lines);
    void clear() { setLines({}); }

private:
    std::vector<std::string> lines_;
    std::vector<tombolix::ListTip> tips_;
};

class ResultListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // One Bewertungscode per tip line; shown as "3+1".
    void setCodes(std::vector<std::uint16_t> codes);
    void clear() { setCodes({}); }
    QString text(int row) const;

private:
    std::vector<std::uint16_t> codes_;
};
