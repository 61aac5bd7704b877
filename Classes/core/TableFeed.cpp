/*
 * Runs one feed over its whole file; `end` follows the close, so it must not use the rows' nodes.
 */
#include "core/TableFeed.h"

#include "core/LMXml.h"

void readWhole(const TableFeed& feed) {
  LMXml xml;
  xml.OpenXml(feed.file);
  feed.begin();
  feed.rows(xml.getRootElement());
  xml.close();
  if (feed.end) feed.end();
}
