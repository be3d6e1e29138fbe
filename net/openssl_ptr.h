/*
 * Lets unique_ptr own OpenSSL keys and digest contexts, so early returns and exceptions release
 * them through the matching free function.
 */
#pragma once

#include <openssl/evp.h>

#include <memory>

namespace tandelo::detail {

struct PkeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;
using MdCtxPtr = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

} // namespace tandelo::detail
