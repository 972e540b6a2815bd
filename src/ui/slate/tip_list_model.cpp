/*
 * Two flat list models over plain vectors. TipListModel keeps each tip line beside its parsed
 * ListTip, the two vectors of equal length and index. ResultListModel turns one code per row into
 * text only when a view asks. A valid parent has no rows, and only the display role yields data.
 */
#include "ui/slate/tip_list_model.h"

int TipListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant TipListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return QString::fromStdString(lines_[static_cast<std::size_t>(index.row())]);
}

void TipListModel::setLines(std::vector<std::string> lines) {
    beginResetModel();
    lines_ = std::move(lines);
    // Both vectors are rebuilt inside one reset, so tips_[i] is the parse of lines_[i].
    tips_.clear();
    tips_.reserve(lines_.size());
    for (const std::string& line : lines_) tips_.push_back(tombolix::parseListTip(line));
    endResetModel();
}

void TipListModel::append(const std::vector<std::string>& lines) {
    // With nothing to add, beginInsertRows would get a last row below its first.
    if (lines.empty()) return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(lines.size()) - 1);
    for (const std::string& line : lines) {
        lines_.push_back(line);
        tips_.push_back(tombolix::parseListTip(line));
    }
    endInsertRows();
}

int ResultListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(codes_.size());
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return text(index.row());
}

QString ResultListModel::text(int row) const {
    return QString::fromStdString(tombolix::listResultText(codes_[static_cast<std::size_t>(row)]));
}

void ResultListModel::setCodes(std::vector<std::uint16_t> codes) {
    beginResetModel();
    codes_ = std::move(codes);
    endResetModel();
}
