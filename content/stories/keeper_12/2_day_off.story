= keeper 12

= chapter 首席的休假
+ preview: 一百年沒請過假的索倫，被醫師勒令休息半天。問題是，他完全不知道「休息」該怎麼做。
+ voice: 關於休假，我擬了一份十七頁的計畫。
+ gifts: gem_30

= ticket 醫囑
@bg clinic @bgm daily
@title 第二話 | 首席的休假
@cast 哈洛 索倫
哈洛/serious: 體溫回升了兩度。索倫，你最近做了什麼不一樣的事？
索倫/shy/sweat: 沒有。只是儀式的時候……多了一點輔助。
哈洛/no: 那位「輔助」正站在門口，耳朵很紅。順便問一句，你上次休假是什麼時候？
索倫/smile: 我記得那天天氣很好，路上還有馬車。
@rattle
哈洛/angry/anger: 今天下午，不准回塔。這是醫囑。
哈洛/no: 修鐘師，妳負責看著他。他要是偷偷對時，就沒收他的手套。
@cast 索倫
索倫/sad: %NAME%，請問……休假通常要從哪個步驟開始？

= ticket 十七頁的計畫
+ mission: parameter 10
+ mission message: 妳替他的休假計畫補上了最要緊的一頁：「和她一起，什麼都不做。」
+ mission presents: gold_500
@bg street @bgm festival
半小時後，他帶著一份裝訂好的文件出現了。
@cut book left
索倫/smile/shine: 一點零五分散步，一點二十分欣賞櫥窗，一點二十三分感到放鬆。
我: 「感到放鬆」只排了兩分鐘。
索倫/serious: 我是初學者，不想太好高騖遠。
? 索倫/no: 有哪裡需要修改嗎？
* 加一條「牽手，不限時」。 | 4 4
  索倫/surprised/startle: 不、不限時……
  索倫/shy/heart: 那麼其他十六頁，好像都不需要了。
* 把計畫交給我保管。 | 1 4
  我把計畫書摺成紙飛機，送給了路過的小孩。
  索倫/laugh: 飛得真遠。那是它今天最有用的一刻。
我們沒有目的地，沿著下坡一直走。他的步伐，第一次亂了拍子。

= ticket 慢了三分鐘的烤箱
@bg bakery @bgm daily @se door
@cast 巴斯汀 索倫
巴斯汀/surprised/surprise: 索倫？大白天的？塔倒了嗎？
索倫/smile: 我在休假。對了，你的烤箱計時器慢了三分鐘——
我: 手套。
索倫/sad/nod: ……是。
@cut bread bottom
巴斯汀/laugh: 哈哈！來，蜂蜜捲。他以前最愛吃這個，每次都偷拿兩個。
@cast 索倫
索倫/shy: 那是很久以前的事了。自從那一夜之後，我就不太嚐得出味道。
他咬了一口，忽然停住，又咬了一口。
索倫/surprised: ……好甜。原來一直都這麼甜嗎？

= ticket 夕陽與襯衫
+ still: still_12_2
+ still name: 不在計畫裡的黃昏
+ still text: 外套濕透了，頭髮也亂了。那是%NAME%第一次聽見他放聲大笑。
@bg harbour_dusk @bgm romance @se waves loop
走到港邊時，索倫在離海水十步遠的地方停了下來。
索倫/serious: 我在這裡看就好。
@se wind
一陣風捲走了我的髮帶。我還來不及喊，金色的身影已經衝了出去。
@se impact @shake pulse @do 索倫/surprised/out-bottom
——然後踩上青苔，以無可挑剔的姿勢滑進了淺灘。
@bg still_12_2 @fx sparkles
索倫: 哈……哈哈哈！妳看，我抓到了！
他脫下濕透的外套，笑得直不起腰。夕陽把他整個人染成了蜂蜜色。
? 索倫: 真狼狽。能不能請妳忘掉這一幕？
* 不要，我要記一輩子。 | 4 1
  索倫: 一輩子啊。這個單位，聽起來比一百年還長。
* 那我也下水陪你。 | 1 4
  我踢掉鞋子跳了下去。水花濺了他一臉，他笑得更厲害了。
@se waves stop
索倫: 真奇怪。我怕了這片海一百年，它卻只到我的膝蓋。

= ticket 牆上的水痕
@bg street_night @bgm night @se footsteps
回程的路燈一盞盞亮起。經過老教堂時，我看見牆上嵌著一塊銅牌。
「百年前的午夜，巨浪臨城，於鐘響前一刻消失無蹤。感謝奇蹟。」
我: 鐘響前一刻……十一點五十九分。
索倫/sad: 大家都說那是奇蹟。
@cut watch
他的手又按上了胸前的口袋。很輕很輕地，我聽見了——懷錶裡，有海的聲音。
索倫/smile: 今天很開心。開心到，我差點以為自己有資格這樣過日子。
我: 索倫……
索倫/no: 晚安，%NAME%。午夜見。
@do 索倫/out
他把髮帶還給我。上面已經打好了一個端正的蝴蝶結。

= pov 多出來的一分鐘
+ present: rose_1
+ voice: 那天我在想什麼？……妳真的要看嗎？
@bg hall @bgm night @tone sepia
@title 他的視角 | 多出來的一分鐘
索倫/off: 我曾經很討厭第十三聲鐘響。
索倫/off: 那是大鐘在向我討債。每天兩次，提醒我是個小偷。
@bg workshop @tone off @bgm romance
索倫/off: 可是最近，我竟然從十一點就開始看時間。
索倫/shy: 領巾沒有歪。手也先用熱茶暖過了。……我到底在做什麼？
@cast 洛恩 索倫
洛恩/no: 你對著茶壺照了二十分鐘。需要我叫哈洛嗎？
索倫/serious/sweat: 我在檢查壺面的弧度。
洛恩/smile: 是喔。那「弧度」剛才上樓了，還抱著毛毯。
@do 索倫/surprised/out-right
索倫/off: 首席守時人不在走廊上奔跑。我只是走得非常快。
@bg garden @tone mono @fx petals
索倫/off: 靜止的那一分鐘裡，她總是閉著眼睛，認真地數自己的心跳。
索倫/off: 所以她不知道，那六十秒，我一秒也沒有浪費地看著她。
@tone off @cut rose
索倫/shy: 這朵花，就說是嘉斯柏多給的吧。……神啊，我又多了一條罪狀。
