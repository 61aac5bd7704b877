#pragma once
// The one reader of the positional table files, and the containers every
// static table is built from. A table is declared, not coded: a record type,
// a row-filling function and a key rule.
//
//   struct CardRows {                         // "data/Card.xml"
//     using Record = LMCard;
//     using KeyRule = ById;                   // 1st attribute
//     static void fill(TableRow& row, LMCard& card) {
//       card.id = row.first();
//       row.text(card.name, sizeof card.name);  // value 1
//       card.pictureId = row.integer();         // value 2 ...
//     }
//     // optional: logged by find() when the key is absent
//     static void onMiss(int id, size_t) { trestle::log("LMMemData::findBaseCardById error id=%d", id); }
//   };
//   OwnedMapTable<CardRows> baseCards;        // map id -> owned LMCard*
//   baseCards.load("data/Card.xml");          // clear, open, read every row
//   LMCard* card = baseCards.find(12);        // null (and the miss log) when absent
//
// Optional members of a declaration:
//   static bool fill(...)       returning false drops the row (void = keep);
//   static void onMiss(const Key&, size_t tableSize)   called by find() on a miss;
//   static Record missing()     what a copy finder returns on a miss (default Record{}),
//                               e.g. a record whose first key field is -1.
//
// Containers:
//   OwnedMapTable<D>   map key -> owned Record*; pointer finder (null on a miss)
//   ValueMapTable<D>   map key -> Record;        copy / value finder (missing() on a miss)
//   OwnedListTable<D>  rows in file order, owned; pointer finder, first match
//   ValueListTable<D>  rows in file order;       copy finder, first match
// Map tables keep the first row of a key: a later row with the same key is
// dropped (an owned record freed). List tables keep every row. All clear()
// on reload and on destruction, freeing what they own.
//
// Key rules: ById (1st attribute), ByFirstTwo (1st, 2nd), ByFourKeys (1st,
// 2nd, second-to-last, last; middle attributes ignored), ByRowNumber (row
// number from 0 in file order).
//
// Nested rows (a row whose values are themselves rows) are read inside
// fill() with forEachRow(row.element(), ...). Readers that hand rows to the
// caller instead of keeping a table use forEachFileRow(file, f).
//
// Sans-I/O: loadRows(root) reads an already parsed root element; load(file)
// adds only the file step (a short-lived LMXml). A table read a piece at a
// time takes beginRows() once, then addRows(parent) per piece (row numbers
// go on across the pieces); feedOf(table, file) hands both to a reader as
// a TableFeed. Main thread only.
#include <tinyxml.h>

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/LMXml.h"
#include "core/TableFeed.h"
#include "core/TableRow.h"

// --- key rules ---------------------------------------------------------------

struct ById {
  using Key = int;
  static Key of(const TableRow& row) { return row.first(); }
};

struct ByFirstTwo {
  using Key = std::pair<int, int>;
  static Key of(const TableRow& row) { return {row.first(), row.second()}; }
};

struct ByFourKeys {
  using Key = std::array<int, 4>;
  static Key of(const TableRow& row) { return {row.first(), row.second(), row.secondToLast(), row.last()}; }
};

struct ByRowNumber {
  using Key = int;
  static Key of(const TableRow& row) { return row.index(); }
};

// --- walking rows --------------------------------------------------------------

// Calls f(TableRow&) for each child element of `parent` in order, the
// rows numbered from `first`; returns the number of rows. A null parent
// has none.
template <class F>
int forEachRow(const TiXmlElement* parent, F&& f, int first = 0) {
  if (!parent) return 0;
  int index = first;
  for (const TiXmlElement* e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
    TableRow row(e, index++);
    f(row);
  }
  return index - first;
}

// Opens `file` with a local reader, walks its root's rows, closes it.
template <class F>
int forEachFileRow(const char* file, F&& f) {
  LMXml xml;
  xml.OpenXml(file);
  int n = forEachRow(xml.getRootElement(), f);
  xml.close();
  return n;
}

// --- declaration hooks ------------------------------------------------------------

namespace table_detail {

template <class D, class = void>
struct HasOnMiss : std::false_type {};
template <class D>
struct HasOnMiss<D, std::void_t<decltype(D::onMiss(std::declval<const typename D::KeyRule::Key&>(),
                                                   std::declval<size_t>()))>> : std::true_type {};

template <class D, class = void>
struct HasMissing : std::false_type {};
template <class D>
struct HasMissing<D, std::void_t<decltype(D::missing())>> : std::true_type {};

template <class D>
bool fill(TableRow& row, typename D::Record& record) {
  if constexpr (std::is_same_v<decltype(D::fill(row, record)), bool>) {
    return D::fill(row, record);
  } else {
    D::fill(row, record);
    return true;
  }
}

template <class D>
void miss(const typename D::KeyRule::Key& key, size_t size) {
  if constexpr (HasOnMiss<D>::value) D::onMiss(key, size);
}

template <class D>
typename D::Record missing() {
  if constexpr (HasMissing<D>::value) {
    return D::missing();
  } else {
    return typename D::Record{};
  }
}

// What all four containers share: the loader pattern.
template <class Derived>
class TableBase {
 public:
  TableBase() = default;
  TableBase(const TableBase&) = delete;
  TableBase& operator=(const TableBase&) = delete;

  // Empties the table, then reads every row of the file's root.
  void load(const char* file) {
    LMXml xml;
    xml.OpenXml(file);
    loadRows(xml.getRootElement());
    xml.close();
  }
  // Empties the table, then reads every row of `root` (none when null).
  void loadRows(const TiXmlElement* root) {
    beginRows();
    addRows(root);
  }
  // Empties the table; the next row read is row 0.
  void beginRows() {
    static_cast<Derived&>(*this).clear();
    nextRow_ = 0;
  }
  // Reads every row under `parent` after those read since beginRows().
  void addRows(const TiXmlElement* parent) {
    auto& self = static_cast<Derived&>(*this);
    nextRow_ += forEachRow(
        parent, [&self](TableRow& row) { self.addRow(row); }, nextRow_);
  }

 private:
  int nextRow_ = 0;
};

}  // namespace table_detail

// The table's load for a reader that hands it the rows piece by piece;
// `end` runs after the last row.
template <class Table>
TableFeed feedOf(Table& table, const char* file, std::function<void()> end = {}) {
  return TableFeed{file, [&table] { table.beginRows(); },
                   [&table](const TiXmlElement* parent) { table.addRows(parent); }, std::move(end)};
}

// --- containers ----------------------------------------------------------------

template <class D>
class OwnedMapTable : public table_detail::TableBase<OwnedMapTable<D>> {
 public:
  using Record = typename D::Record;
  using Key = typename D::KeyRule::Key;
  using Map = std::map<Key, Record*>;

  ~OwnedMapTable() { clear(); }
  void clear() {
    for (auto& entry : rows_) delete entry.second;
    rows_.clear();
  }
  // The table's own record (borrowed), or null.
  Record* find(const Key& key) const {
    auto it = rows_.find(key);
    if (it != rows_.end()) return it->second;
    table_detail::miss<D>(key, rows_.size());
    return nullptr;
  }
  size_t size() const { return rows_.size(); }
  const Map& rows() const { return rows_; }
  void addRow(TableRow& row) {
    auto* record = new Record();
    const Key key = D::KeyRule::of(row);
    if (!table_detail::fill<D>(row, *record) || !rows_.emplace(key, record).second) delete record;
  }

 private:
  Map rows_;
};

template <class D>
class ValueMapTable : public table_detail::TableBase<ValueMapTable<D>> {
 public:
  using Record = typename D::Record;
  using Key = typename D::KeyRule::Key;
  using Map = std::map<Key, Record>;

  void clear() { rows_.clear(); }
  // A copy of the row, or D::missing() (Record{} by default).
  Record find(const Key& key) const {
    auto it = rows_.find(key);
    if (it != rows_.end()) return it->second;
    table_detail::miss<D>(key, rows_.size());
    return table_detail::missing<D>();
  }
  // The row in place without copying or logging, or null.
  const Record* lookup(const Key& key) const {
    auto it = rows_.find(key);
    return it == rows_.end() ? nullptr : &it->second;
  }
  size_t size() const { return rows_.size(); }
  const Map& rows() const { return rows_; }
  void addRow(TableRow& row) {
    Record record{};
    const Key key = D::KeyRule::of(row);
    if (table_detail::fill<D>(row, record)) rows_.emplace(key, std::move(record));
  }

 private:
  Map rows_;
};

template <class D>
class OwnedListTable : public table_detail::TableBase<OwnedListTable<D>> {
 public:
  using Record = typename D::Record;
  using Key = typename D::KeyRule::Key;
  using List = std::vector<std::pair<Key, Record*>>;

  ~OwnedListTable() { clear(); }
  void clear() {
    for (auto& entry : rows_) delete entry.second;
    rows_.clear();
  }
  // The first row in file order with this key (borrowed), or null.
  Record* find(const Key& key) const {
    for (const auto& entry : rows_) {
      if (entry.first == key) return entry.second;
    }
    table_detail::miss<D>(key, rows_.size());
    return nullptr;
  }
  // Every record for which pred(const Record&) holds, in file order.
  template <class Pred>
  std::vector<Record*> findAll(Pred pred) const {
    std::vector<Record*> out;
    for (const auto& entry : rows_) {
      if (pred(*entry.second)) out.push_back(entry.second);
    }
    return out;
  }
  size_t size() const { return rows_.size(); }
  const List& rows() const { return rows_; }
  void addRow(TableRow& row) {
    auto* record = new Record();
    const Key key = D::KeyRule::of(row);
    if (table_detail::fill<D>(row, *record)) {
      rows_.emplace_back(key, record);
    } else {
      delete record;
    }
  }

 private:
  List rows_;
};

template <class D>
class ValueListTable : public table_detail::TableBase<ValueListTable<D>> {
 public:
  using Record = typename D::Record;
  using Key = typename D::KeyRule::Key;
  using List = std::vector<std::pair<Key, Record>>;

  void clear() { rows_.clear(); }
  // A copy of the first row in file order with this key, or D::missing().
  Record find(const Key& key) const {
    if (const Record* r = lookup(key)) return *r;
    table_detail::miss<D>(key, rows_.size());
    return table_detail::missing<D>();
  }
  const Record* lookup(const Key& key) const {
    for (const auto& entry : rows_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  size_t size() const { return rows_.size(); }
  const List& rows() const { return rows_; }
  void addRow(TableRow& row) {
    Record record{};
    const Key key = D::KeyRule::of(row);
    if (table_detail::fill<D>(row, record)) rows_.emplace_back(key, std::move(record));
  }

 private:
  List rows_;
};
