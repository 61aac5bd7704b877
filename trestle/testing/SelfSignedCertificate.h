#pragma once
// A throw-away TLS identity for test servers on the loopback address: a
// fresh P-256 key and a self-signed certificate for 127.0.0.1 and
// "localhost", valid from an hour ago for a day. A client trusts it by
// taking pem() as its only certificate authority; with the system's store
// it is (rightly) refused.
#include <string>

typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;

namespace trestle {

class SelfSignedCertificate {
 public:
  SelfSignedCertificate();
  ~SelfSignedCertificate();
  SelfSignedCertificate(const SelfSignedCertificate&) = delete;
  SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;

  bool valid() const { return cert_ && key_; }
  // The certificate in PEM form.
  const std::string& pem() const { return pem_; }
  // Owned by this object.
  X509* certificate() const { return cert_; }
  EVP_PKEY* key() const { return key_; }

 private:
  X509* cert_ = nullptr;
  EVP_PKEY* key_ = nullptr;
  std::string pem_;
};

}  // namespace trestle
