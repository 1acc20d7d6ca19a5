#include "maker/random_entries.h"

#include <new>

#include "base/bytes.h"
#include "maker/handlers.h"
#include "maker/program.h"
#include "runtime/data.h"
#include "runtime/window.h"

namespace maker {

namespace {
constexpr const char* kMain = "MainWindow";
constexpr uint64_t kLargestNameList = 16u << 20;
}  // namespace

// Ninety surnames, all different.
const char kSurnames[] =
    "赵钱孙李周吴郑王冯陈褚卫蒋沈韩杨朱秦许何吕施张曹严金魏陶姜戚谢邹喻柏水窦章云苏潘葛奚范彭郎"
    "鲁韦昌马苗凤花方俞任袁柳鲍史唐费廉岑薛雷贺倪汤滕殷罗毕郝邬安常乐于傅卞齐康伍余元卜顾孟平黄";

// Repeated characters stay: they come up more often.
const char kGivenNames[] =
    "旭诚荣廷宏坤邦原思达书贤卫东东辉子函慧光洪光永韬向明宇峰岑子涵玉轩婉宛菲芸正云正荣正容正芸杰小权丹御"
    "宾恒易书星木牧牧森恒杳檗楚一楚棣棣棣楚楮桂林德林植恒一杵帆桢楚玮珩星衍炜程恒楚桥位佳广民连波奎璐璐陆"
    "鹿魁麓萌萧儒泳璐簏露辘卢路路潞潞露露玮精聪路彦敏文竹禄昕蓼优优峰也皇侗梦娇道光道勇空次卓远卓原亚伟淼"
    "静雅伦贶叶宇彤恺在哲旭哲曦哲梓豪金超丽辉学军向辰曜铋舰硕硕辰硕晨连东海杰春南奥博扬东明达亚轩宇阳超青"
    "利军财和培涵雪松祎语瑜裳宁弋涵鑫言泽年迪星瞳跃亦淼云宇保民天学亦珊珉珊永军岩佳明岷颐颖颐言盈文华宏欣"
    "红欣家纪玉静悟空桂淇成兰迪明大迪冰淼冰雨述欣畅淼畅羽奇志虹盈靓菲薇光香尉清梦嘉蕴嘉睿秀芝的敬兹浩原豪"
    "阳晓杰兆君明兰佚宏易";

void load_name_list() {
  base::Bytes bytes;
  std::vector<base::Text> lines;
  // Nothing reads the list but this: one too large to hold is left out, not a reason to stop.
  rt::read_file(rt::program_dir() + "/src/NameList.txt", bytes, kLargestNameList);
  try {
    lines = base::split(base::textOf(bytes), "\r\n");
  } catch (const std::bad_alloc&) {
    lines.clear();
  }
  if (lines.empty()) lines.emplace_back();
  state().nameList = std::move(lines);
}

base::Text row_date(const base::DateTime& when) {
  auto twoDigits = [](int value) {
    base::Text t = base::toText(static_cast<int64_t>(value));
    return t.size() == 1 ? "0" + t : t;
  };
  return twoDigits(when.month) + "-" + twoDigits(when.day);
}

base::Text draw_character(std::string_view list) {
  const int32_t length = base::len(list);
  if (length < 4) return base::left(list, 2);
  int32_t r = base::randomInt(0, length - 4);
  if (r % 2 == 0) r += 1;  // the first byte of a character, counting from 1
  return base::mid(list, r, 2);
}

void random_name() {
  const int32_t given = base::randomInt(1, 2);
  // One statement per draw: the operands of a + may be evaluated in either order.
  base::Text name = draw_character(kSurnames);
  name += draw_character(kGivenNames);
  if (given == 2) name += draw_character(kGivenNames);
  rt::set_text(kMain, "编辑框_内容", name + "-转账");
}

base::Text face_picture_path(int number) {
  return rt::program_dir() + "/src/FaceImg/face (" + base::toText(static_cast<int64_t>(number)) + ").jpg";
}

void random_avatar() {
  const base::Text path = face_picture_path(base::randomInt(1, 100));
  rt::set_tag(kMain, "图片框_头像", path);
  base::Bytes picture;
  rt::read_file(path, picture);  // a missing file leaves the box empty
  rt::set_picture(kMain, "图片框_头像", picture);
}

void on_random_entry(rt::Event&) {
  rt::set_text(kMain, "编辑框_日期", row_date(base::now()));
  random_name();
  random_avatar();
  rt::focus(kMain, "编辑框_金额");
}

void on_random_avatar(rt::Event&) {
  random_avatar();
}

}  // namespace maker
