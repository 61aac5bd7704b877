#include "trestle/services/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace trestle {
namespace {

// libcurl's global set-up is not safe to race with itself; once per process,
// never undone (other users of libcurl may still run at exit).
void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One transfer: its copy of the request and everything libcurl points into
// while it runs (header list, body, error text), owned together so nothing
// dangles before curl_easy_cleanup.
struct Job {
  HttpTransfer transfer;
  std::function<void(HttpTransferResult)> done;
  std::string caPem;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::vector<char> reply;
  bool tooLarge = false;
  char error[CURL_ERROR_SIZE] = {};

  ~Job() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
};

size_t onReplyBytes(char* data, size_t size, size_t count, void* user) {
  Job* job = static_cast<Job*>(user);
  const size_t n = size * count;
  if (n > CurlTransport::kMaxBodyBytes - job->reply.size()) {
    job->tooLarge = true;
    return 0;  // anything but n aborts the transfer
  }
  job->reply.insert(job->reply.end(), data, data + n);
  return n;
}

long connectTimeoutMs(double seconds) {
  if (!(seconds > 0)) seconds = 30;  // 0 would mean libcurl's own 300 s
  return std::max(1L, static_cast<long>(std::lround(seconds * 1000)));
}

// 0 (no limit) for no positive time.
long totalTimeoutMs(double seconds) {
  if (!(seconds > 0)) return 0;
  return std::max(1L, static_cast<long>(std::lround(seconds * 1000)));
}

bool setUp(Job& job) {
  job.easy = curl_easy_init();
  if (!job.easy) return false;
  CURL* e = job.easy;
  const HttpTransfer& t = job.transfer;
  bool ok = true;
  auto set = [&ok](CURLcode c) { ok = ok && c == CURLE_OK; };

  set(curl_easy_setopt(e, CURLOPT_URL, t.url.c_str()));
  set(curl_easy_setopt(e, CURLOPT_PRIVATE, &job));
  set(curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L));  // worker thread: no alarm() for time-outs
  set(curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https"));
  set(curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L));
  set(curl_easy_setopt(e, CURLOPT_PROXY, ""));  // "" = never a proxy, whatever the environment says
  set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L));
  set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L));
  if (!job.caPem.empty()) {
    curl_blob blob{const_cast<char*>(job.caPem.data()), job.caPem.size(), CURL_BLOB_COPY};
    set(curl_easy_setopt(e, CURLOPT_CAINFO_BLOB, &blob));
  }
  set(curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs(t.connectTimeoutSeconds)));
  set(curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, totalTimeoutMs(t.totalTimeoutSeconds)));
  set(curl_easy_setopt(e, CURLOPT_ERRORBUFFER, job.error));
  set(curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onReplyBytes));
  set(curl_easy_setopt(e, CURLOPT_WRITEDATA, &job));

  for (const std::string& h : t.headers) job.headers = curl_slist_append(job.headers, h.c_str());
  // No "Expect: 100-continue" round trip before larger bodies: a server that
  // ignores it would cost a second per post.
  job.headers = curl_slist_append(job.headers, "Expect:");
  set(curl_easy_setopt(e, CURLOPT_HTTPHEADER, job.headers));

  if (t.method == HttpMethod::Post) {
    set(curl_easy_setopt(e, CURLOPT_POST, 1L));
    set(curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size())));
    set(curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.body.empty() ? "" : t.body.data()));
  } else {
    set(curl_easy_setopt(e, CURLOPT_HTTPGET, 1L));
  }
  return ok;
}

std::string describeFailure(CURLcode code, const Job& job) {
  if (job.tooLarge) return "reply too large";
  const std::string detail = job.error[0] ? job.error : curl_easy_strerror(code);
  long osErrno = 0;
  curl_easy_getinfo(job.easy, CURLINFO_OS_ERRNO, &osErrno);
  switch (code) {
    case CURLE_COULDNT_CONNECT:
      return osErrno == ECONNREFUSED ? "connection refused" : "could not connect: " + detail;
    case CURLE_OPERATION_TIMEDOUT: {
      // The connect's limit, or the whole transfer's once the connection
      // (TCP and TLS handshake) stood: libcurl notes when the request was
      // about to go out.
      curl_off_t pretransfer = 0;
      curl_easy_getinfo(job.easy, CURLINFO_PRETRANSFER_TIME_T, &pretransfer);
      return pretransfer > 0 ? "timed out waiting for the reply" : "connect timed out";
    }
    case CURLE_COULDNT_RESOLVE_HOST:
      return "host not found: " + detail;
    case CURLE_PEER_FAILED_VERIFICATION:
      return "certificate not trusted: " + detail;
    case CURLE_SSL_CONNECT_ERROR:
      return "secure connection failed: " + detail;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return "bad address: " + detail;
    default:
      return detail;
  }
}

HttpTransferResult failure(std::string text) {
  HttpTransferResult r;
  r.errorText = std::move(text);
  return r;
}

}  // namespace

struct CurlTransport::Worker {
  CURLM* multi = nullptr;
  mutable std::mutex lock;
  std::deque<std::unique_ptr<Job>> queued;  // under lock
  std::string caPem;                        // under lock
  bool stopping = false;                    // under lock
  std::atomic<size_t> active{0};
  std::vector<std::unique_ptr<Job>> running;  // worker thread only
  std::thread thread;

  Worker() {
    initCurlOnce();
    multi = curl_multi_init();
    if (multi) thread = std::thread([this] { run(); });
  }

  ~Worker() {
    {
      std::lock_guard<std::mutex> g(lock);
      stopping = true;
    }
    if (thread.joinable()) {
      curl_multi_wakeup(multi);
      thread.join();
    }
    if (multi) curl_multi_cleanup(multi);
  }

  void finish(std::unique_ptr<Job> job, HttpTransferResult result) {
    auto done = std::move(job->done);
    job.reset();  // the easy handle goes before anyone hears of the end
    done(std::move(result));
    --active;
  }

  void begin(std::unique_ptr<Job> job) {
    if (!setUp(*job)) return finish(std::move(job), failure("transfer failed: bad request settings"));
    if (curl_multi_add_handle(multi, job->easy) != CURLM_OK)
      return finish(std::move(job), failure("transfer failed: not started"));
    running.push_back(std::move(job));
  }

  void collect() {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      CURL* easy = msg->easy_handle;
      const CURLcode code = msg->data.result;  // msg is invalid after the removal
      curl_multi_remove_handle(multi, easy);
      for (size_t i = 0; i < running.size(); ++i) {
        if (running[i]->easy != easy) continue;
        std::unique_ptr<Job> job = std::move(running[i]);
        running.erase(running.begin() + static_cast<long>(i));
        HttpTransferResult r;
        if (code == CURLE_OK) {
          long status = 0;
          curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
          r.completed = true;
          r.statusCode = static_cast<int>(status);
          r.body = std::move(job->reply);
        } else {
          r.errorText = describeFailure(code, *job);
        }
        finish(std::move(job), std::move(r));
        break;
      }
    }
  }

  void cancelAll(std::deque<std::unique_ptr<Job>>& fresh) {
    for (auto& job : running) {
      curl_multi_remove_handle(multi, job->easy);
      finish(std::move(job), failure("transfer cancelled"));
    }
    running.clear();
    for (auto& job : fresh) finish(std::move(job), failure("transfer cancelled"));
    fresh.clear();
  }

  void run() {
    for (;;) {
      std::deque<std::unique_ptr<Job>> fresh;
      bool stop;
      {
        std::lock_guard<std::mutex> g(lock);
        fresh.swap(queued);
        stop = stopping;
      }
      if (stop) return cancelAll(fresh);
      for (auto& job : fresh) begin(std::move(job));
      int stillRunning = 0;
      curl_multi_perform(multi, &stillRunning);
      collect();
      // Sleeps until a socket is ready, a libcurl timer is due (at most 1 s)
      // or start() / the destructor wakes it.
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
  }
};

CurlTransport::CurlTransport() : worker_(new Worker) {}

CurlTransport::~CurlTransport() = default;

void CurlTransport::start(const HttpTransfer& transfer, std::function<void(HttpTransferResult)> done) {
  if (!worker_->multi) {
    done(failure("transfer failed: no HTTP engine"));
    return;
  }
  auto job = std::make_unique<Job>();
  job->transfer = transfer;
  job->done = std::move(done);
  ++worker_->active;
  {
    std::lock_guard<std::mutex> g(worker_->lock);
    job->caPem = worker_->caPem;
    worker_->queued.push_back(std::move(job));
  }
  curl_multi_wakeup(worker_->multi);
}

void CurlTransport::setCaCertificates(std::string pem) {
  std::lock_guard<std::mutex> g(worker_->lock);
  worker_->caPem = std::move(pem);
}

size_t CurlTransport::activeTransfers() const {
  return worker_->active.load();
}

}  // namespace trestle
