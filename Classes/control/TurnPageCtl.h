#pragma once
// The paging controller of the page view: the content is a row of pages of
// one page width each, and page i is shown when the content's x is the
// page position x[i] = left - i x page width. Drags move the content
// freely; a turn jumps to the neighbouring page, a snap glides to the
// nearest one.
//
// With a single page (or none) the content has no horizontal range and
// there are no page positions: turns and snaps then leave the content
// where setCtlBegin put it and keep page 0.
#include <vector>

#include "control/SpriteMoveCtl.h"

class TurnPageCtl : public SpriteMoveCtl {
 public:
  TurnPageCtl(float pageWidth, float pageHeight, float contentWidth, float contentHeight,
              trestle::Point centre);
  ~TurnPageCtl() override = default;

  // b / a rounded up; 0 when a is not positive.
  static int diviBlock(int a, int b);

  // The base's range, then (when horizontal) the page count and positions;
  // back to page 0.
  void setMoveProp(float pageWidth, float pageHeight, float contentWidth, float contentHeight,
                   trestle::Point centre) override;
  // Adds the finger's movement since its previous position, without limits.
  void move(trestle::Node* node, trestle::Touch* touch) override;

  // One page on (or back), kept inside the pages; the content jumps there.
  void turnPage(trestle::Node* node, bool next);
  // Glides the content to the page nearest its x and makes it current.
  void autoCheckPage(trestle::Node* node);

  int currentPageX() const { return m_curPageX; }
  int pageCountX() const { return m_pageCountX; }
  // The page view sets the count it computed from its items.
  void setPageCountX(int count) { m_pageCountX = count; }
  const std::vector<float>& pagePositionsX() const { return m_pagePosX; }

 private:
  int m_curPageX = 0;
  int m_curPageY = 0;
  int m_pageCountX = 0;
  std::vector<float> m_pagePosX;
  std::vector<float> m_pagePosY;
};
