#pragma once
// A locked FIFO of owned item pointers, one lock per queue. The request
// queue is consumed by a waiting thread (put_msg signals, get_msg waits);
// the response queue is polled by the main thread once per frame (push_msg,
// pop_msg never waits). Items still queued when the queue dies are deleted.
#include <chrono>
#include <condition_variable>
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
      m_items.push_back(item);
    }
    m_ready.notify_one();
  }
  // Waits until an item is there and takes it; null once close() was called.
  T* get_msg() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_ready.wait(lock, [this] { return m_closed || !m_items.empty(); });
    return m_closed ? nullptr : takeLocked();
  }

  void push_msg(T* item) { put_msg(item); }
  // Takes the first item without waiting; null when empty.
  T* pop_msg() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_items.empty() ? nullptr : takeLocked();
  }
  // Takes the first item, waiting at most `timeoutMs`; null on time-out.
  // For tests and tools; the game polls.
  T* wait_msg(int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_ready.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return !m_items.empty(); });
    return m_items.empty() ? nullptr : takeLocked();
  }

  int count() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_items.size());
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
    std::deque<T*> items;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      items.swap(m_items);
    }
    for (T* item : items) delete item;
  }

 private:
  T* takeLocked() {
    T* item = m_items.front();
    m_items.pop_front();
    return item;
  }

  mutable std::mutex m_mutex;
  std::condition_variable m_ready;
  std::deque<T*> m_items;
  bool m_closed = false;
};
