#include "game/cars/Customer.h"

namespace forecourt {

// Placeholder until the buyers walk.
void Customer::Init(CustomerManager& manager, CustomerManager::CustomerData planned) {
    customerManager = manager;
    data = std::move(planned);
}
void Customer::GoPoint(Vec3) {}
void Customer::OnInteract() {}
void Customer::ExitTalking() {}
void Customer::OnFree() {}
void Customer::OnNight() {}
void Customer::OnBuy() {}

void CustomerManager::Spawn(CustomerData) {}
void CustomerManager::RemoveCustomer(Customer&) {}
void CustomerManager::SpawnCustomerForTutorial(CustomerData) {}

}  // namespace forecourt
