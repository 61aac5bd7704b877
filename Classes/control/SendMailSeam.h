#pragma once
// The compose popup as the screens that open it see them: the mail reader
// (panel 7) replies to a mail with it, the friend detail popup (panel 43)
// writes to a friend with it. The popup belongs to the social screens,
// which define this (social/sendMailUI.cpp); it is declared here, below
// every screen folder, so that any screen can open it.
//
// The key means what its opener says: from PanelId::detailMail it is a
// mail id, looked up among the mail headers only (the reply goes to that
// mail's sender); from PanelId::FriendDetailInfoLayer it is a friend's user
// id, looked up among the friends only. The two id spaces overlap, so a key
// is never tried as the other kind.
namespace trestle {
class Node;
}

// A new compose popup, autoreleased; the opener adds it to the running
// scene.
trestle::Node* newSendMailUI(int openerPanelId, int key);
