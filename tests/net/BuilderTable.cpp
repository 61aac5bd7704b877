#include "BuilderTable.h"

#include <memory>

#include "core/GlobalUserData.h"
#include "net/link/TcpClient.h"
#include "net/link/TcpRequest.h"
#include "trestle/testing/CaseName.h"

namespace buildertest {

PayloadWriter ids(int command, std::initializer_list<int> values) {
  PayloadWriter w(command);
  for (int v : values) w.i32(v);
  return w;
}

void BuilderTest::TearDown() {
  GlobalUserData::distroyInstance();
  CCTcpClient::destroyInstance();
  HeadlessTest::TearDown();
}

void BuilderTableTest::expectQueued() {
  const BuilderCase& c = GetParam();
  CCTcpClient* client = CCTcpClient::getInstance();
  c.build();
  std::unique_ptr<CCTcpRequest> request(client->takeRequest());
  if (c.expected.empty()) {
    EXPECT_EQ(request, nullptr);
    EXPECT_EQ(client->keptCount(), 0);
    return;
  }
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->type, CCTcpRequest::SEND_DATA_REQ);
  EXPECT_EQ(Bytes(request->data, request->data + request->size), c.expected);
  EXPECT_EQ(client->takeRequest(), nullptr) << "one request only";
  EXPECT_EQ(client->keptCount(), c.kept ? 1 : 0);
}

std::string builderCaseName(const ::testing::TestParamInfo<BuilderCase>& info) {
  return trestle::caseName(info.param.name);
}

void PrintTo(const BuilderCase& c, std::ostream* os) {
  *os << c.name;
}

}  // namespace buildertest
