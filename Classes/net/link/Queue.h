#pragma once
// A locked FIFO of owned item pointers, one lock per queue. The request
// queue is consumed by a waiting thread (put_msg signals, get_msg waits);
// the response queue is polled by the main thread once per frame (push_msg,
// pop_msg never waits). Items still queued when the queue dies are deleted.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>

template <typename T>
class Queue {
 public:
  Queue() = default;
  ~Queue() { clear(); }
  Queue(const Queue&) = delete;
  Queue& operator=(const Queue&) = delete;

  // Appends and wakes a waiter (the signal goes after the lock is released).
  void put_msg(T* item) {
    if (!item) return;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_items.push_back(Entry{item, 0});
    }
    m_ready.notify_one();
  }

  // Keeps a place at the end for an item that is not known yet; items put
  // after it wait behind it until fill() gives it its item or cancel()
  // drops it. Returns the place's ticket (never 0).
  uint64_t reserve() {
    std::lock_guard<std::mutex> lock(m_mutex);
    uint64_t ticket = ++m_lastTicket;
    m_items.push_back(Entry{nullptr, ticket});
    return ticket;
  }
  void fill(uint64_t ticket, T* item) {
    bool filled = false;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      for (Entry& e : m_items) {
        if (e.ticket == ticket && !e.item) {
          e.item = item;
          e.ticket = 0;
          filled = true;
          break;
        }
      }
    }
    if (!filled) delete item;  // the place was cleared meanwhile
    m_ready.notify_one();
  }
  void cancel(uint64_t ticket) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        if (it->ticket == ticket && !it->item) {
          m_items.erase(it);
          break;
        }
      }
    }
    m_ready.notify_one();
  }
  // Waits until an item is there and takes it; null once close() was called.
  T* get_msg() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_ready.wait(lock, [this] { return m_closed || readyLocked(); });
    return m_closed ? nullptr : takeLocked();
  }

  void push_msg(T* item) { put_msg(item); }
  // Takes the first item without waiting; null when empty.
  T* pop_msg() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return readyLocked() ? takeLocked() : nullptr;
  }
  // Takes the first item, waiting at most `timeoutMs`; null on time-out.
  // For tests and tools; the game polls.
  T* wait_msg(int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_ready.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return readyLocked(); });
    return readyLocked() ? takeLocked() : nullptr;
  }

  // Every entry, reserved places included.
  int count() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_items.size());
  }
  // The first item can be taken now (it is not a place still reserved).
  bool ready() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return readyLocked();
  }
  // Wakes every waiter of get_msg for good (shutting the consumer down).
  void close() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_closed = true;
    }
    m_ready.notify_all();
  }
  // Deletes every queued item.
  void clear() {
    std::deque<Entry> items;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      items.swap(m_items);
    }
    for (Entry& e : items) delete e.item;
  }

 private:
  struct Entry {
    T* item;
    uint64_t ticket;  // a reserved place still waiting for its item
  };
  bool readyLocked() const { return !m_items.empty() && m_items.front().item; }
  T* takeLocked() {
    T* item = m_items.front().item;
    m_items.pop_front();
    return item;
  }

  mutable std::mutex m_mutex;
  std::condition_variable m_ready;
  std::deque<Entry> m_items;
  uint64_t m_lastTicket = 0;
  bool m_closed = false;
};
