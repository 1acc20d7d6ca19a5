#!/usr/bin/python3
"""Writes data/Src/NameList.txt: made-up Chinese personal names, one per line,
GBK, CR LF. Names are random pairings of common characters (fixed seed), so
they name nobody in particular."""
import random
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SURNAMES = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾肖田董袁潘于蒋蔡余杜叶程苏魏吕丁任沈姚卢姜崔钟谭陆汪范金石廖贾夏韦付方白邹孟熊秦邱江尹薛闫段雷侯龙史陶黎贺顾毛郝龚邵万钱严覃武戴莫孔向汤"
GIVEN = "安柏晨辰诚达丹东帆飞芳刚海航浩禾华欢佳嘉建杰婕瑾静君凯可兰磊丽莉琳玲敏明楠宁鹏琪倩强晴然蓉瑞睿珊圣书舒婷彤伟文曦霞翔欣新鑫星秀雪雅妍彦阳瑶怡逸毅颖勇宇雨玉媛悦越云韵哲振志智舟子梓"
COUNT = 300


def main():
    rng = random.Random(20240307)
    names = []
    seen = set()
    while len(names) < COUNT:
        given = "".join(rng.choice(GIVEN) for _ in range(rng.choice((1, 2, 2))))
        name = rng.choice(SURNAMES) + given
        if name not in seen:
            seen.add(name)
            names.append(name)
    out = ROOT / "data/Src/NameList.txt"
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_bytes("".join(n + "\r\n" for n in names).encode("gbk"))


if __name__ == "__main__":
    main()
