/*
 * Makes a throwaway P-256 key and a certificate signed with it, and returns both as PEM text.
 * OpenSSL objects are held by owning pointers, so they are released when the constructor ends. The
 * PEM strings are copies and outlive them.
 */
#include "tests/kit_support/certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>

namespace Hometide {
namespace {

template <class T>
auto Owned(T* pointer, void (*release)(T*)) {
  return std::unique_ptr<T, void (*)(T*)>(pointer, release);
}

template <class Write>
std::string Pem(Write write) {
  const auto memory = Owned(BIO_new(BIO_s_mem()), BIO_free_all);
  write(memory.get());
  char* text = nullptr;
  // The pointer leads into the BIO's own buffer, which has no closing zero, so the text is copied
  // by size before the BIO is freed.
  const long size = BIO_get_mem_data(memory.get(), &text);
  return {text, text + size};
}

}  // namespace

Certificate::Certificate() {
  constexpr long kHour = 3600;
  const auto keys = Owned(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const auto owner = Owned(X509_new(), X509_free);
  X509* const certificate = owner.get();
  X509_set_version(certificate, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  X509_gmtime_adj(X509_getm_notBefore(certificate), -kHour);
  X509_gmtime_adj(X509_getm_notAfter(certificate), kHour);
  X509_set_pubkey(certificate, keys.get());

  X509_NAME* const name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1,
                             0);
  // Issuer and subject are the same name, as a self-signed certificate needs.
  X509_set_issuer_name(certificate, name);
  // A client that connects by IP address checks it against this entry, not against the common
  // name.
  const auto address =
      Owned(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free);
  X509_add_ext(certificate, address.get(), -1);
  // The signature covers the fields set above, so signing comes last.
  X509_sign(certificate, keys.get(), EVP_sha256());

  pem = Pem([&](BIO* out) { PEM_write_bio_X509(out, certificate); });
  key = Pem(
      [&](BIO* out) { PEM_write_bio_PrivateKey(out, keys.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

}  // namespace Hometide
