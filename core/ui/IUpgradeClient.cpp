/*
 * Keeps a non-owning pointer to the registered update client.
 */
#include "core/ui/IUpgradeClient.h"

namespace {
IUpgradeClient *s_client = nullptr;
}

IUpgradeClient::~IUpgradeClient()
{
    // A client registered later stays in place.
    if (s_client == this)
        s_client = nullptr;
}

IUpgradeClient *IUpgradeClient::instance()
{
    return s_client;
}

void IUpgradeClient::setInstance(IUpgradeClient *client)
{
    s_client = client;
}
