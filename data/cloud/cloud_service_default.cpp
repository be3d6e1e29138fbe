/*
 * Makes the program's own service from the build's settings, with secrets in secure storage and
 * the platform's defaults otherwise.
 */
#include "data/cloud/cloud_service.h"

#include "data/secure_storage_secret_store.h"

namespace tandelo {

namespace {
CloudPlatform systemPlatform()
{
    CloudPlatform platform;
    platform.store = std::make_shared<SecureStorageSecretStore>();
    return platform;
}
} // namespace

CloudService::CloudService() : CloudService(CloudSettings::fromBuild(), systemPlatform()) {}

} // namespace tandelo
